<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  ವ್ಯಾಪಾರ ಈಗ ಸುಲಭ</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>ವಾಲೆಟ್ ಮತ್ತು ಮೆಸೇಜ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ಮುಚ್ಚಿ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ಭಾಷೆ</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ನ್ಯಾವಿಗೇಶನ್</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>ಸೈನ್ ಔಟ್</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>ಸೈಡ್‌ಬಾರ್ ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>ಸೈಡ್‌ಬಾರ್ ಚಿಕ್ಕದು ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ಹಿಂದೆ</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>ನ್ಯಾವಿಗೇಶನ್ ಮೆನು ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>ಸೈನ್ ಔಟ್ ಮಾಡಬೇಕೆ?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>ಇದು ಈ ಸಾಧನವನ್ನು ನಿಮ್ಮ Google ಖಾತೆಯಿಂದ ಸೈನ್ ಔಟ್ ಮಾಡುತ್ತದೆ. ನಿಮ್ಮ ವ್ಯಾಪಾರದ ಡೇಟಾ ಈ ಸಾಧನದಲ್ಲೇ ಇರುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ರದ್ದುಮಾಡಿ</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>ಇನ್ನಷ್ಟು ಆಯ್ಕೆಗಳು</translation>
    </message>
    <message>
        <source>More</source>
        <translation>ಇನ್ನಷ್ಟು</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>ಮಾರಾಟ</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>ಅಂದಾಜು ಪಟ್ಟಿಗಳು</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>ಕ್ರೆಡಿಟ್ ನೋಟ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Debit Notes</source>
        <translation>ಡೆಬಿಟ್ ನೋಟ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Pro-forma Invoices</source>
        <translation>ಪ್ರೊ-ಫಾರ್ಮಾ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>ಡೆಲಿವರಿ ಚಲನ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>ಮಾರಾಟ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>ಆಮದು ಮಾಡಿದ ಸೇಲ್ಸ್ ಆರ್ಡರ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ PDFಗಳು</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ರಫ್ತು</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>ಗ್ರಾಹಕರು</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>ಉತ್ಪನ್ನಗಳು</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>ಪೂರೈಕೆದಾರರು</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>ಖರ್ಚುಗಳು</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>ಸಂಬಳ</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>ಲಾಭ ಮತ್ತು ನಷ್ಟ</translation>
    </message>
    <message>
        <source>GST Reports</source>
        <translation>GST ವರದಿಗಳು</translation>
    </message>
    <message>
        <source>Payment Ledger</source>
        <translation>ಪಾವತಿ ಲೆಡ್ಜರ್</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>ಆಡಿಟ್ ಲಾಗ್</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>ಟೆಂಪ್ಲೇಟ್‌ಗಳು</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>ಬೆಳೆಯುವ ವ್ಯಾಪಾರಗಳಿಗಾಗಿ</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>ನಿಮ್ಮ ವ್ಯಾಪಾರ ನಡೆಸಲು
ಸುಲಭ ದಾರಿ.</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>ಮಾರಾಟ, ಸ್ಟಾಕ್, ಪಾವತಿಗಳು ಮತ್ತು ವರದಿಗಳು ಒಂದೇ ಕಡೆ — ನೀವು ಗ್ರಾಹಕರ ಕಡೆ ಗಮನ ಕೊಡಬಹುದು.</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>ನಗದು ಹರಿವು</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>ನಿಮ್ಮ ವರ್ಕ್‌ಸ್ಪೇಸ್ ತೆರೆಯುತ್ತಿದೆ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>ನಿಮ್ಮ ವ್ಯಾಪಾರದ ಡೇಟಾ ಈ ಸಾಧನದಲ್ಲೇ ಇರುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>ವ್ಯಾಪಾರ ಪ್ರೊಫೈಲ್</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>ಸ್ವಾಗತ! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>ನಿಮ್ಮ ವ್ಯಾಪಾರ</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>ಎರಡೇ ಸುಲಭ ಹಂತಗಳು, ನಂತರ ನಿಮ್ಮ ಮೊದಲ ಇನ್‌ವಾಯ್ಸ್ ಮಾಡಬಹುದು.</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>ಈ ವಿವರಗಳು ನಿಮ್ಮ ಪ್ರತಿ ಇನ್‌ವಾಯ್ಸ್‌ನಲ್ಲಿ ಮುದ್ರಣವಾಗುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>ವ್ಯಾಪಾರದ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>ಹೆಸರು, GSTIN, ವಿಳಾಸ</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>ಪಾವತಿ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI ಮತ್ತು ಬ್ಯಾಂಕ್ · ಐಚ್ಛಿಕ</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಉಳಿಸಲಾಗಿದೆ. ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ ಯಾವಾಗ ಬೇಕಾದರೂ ಬದಲಿಸಬಹುದು.</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>ಹಂತ @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>ನಿಮ್ಮ ವ್ಯಾಪಾರದ ಬಗ್ಗೆ ತಿಳಿಸಿ</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>ಗ್ರಾಹಕರು ನಿಮಗೆ ಹೇಗೆ ಪಾವತಿಸುತ್ತಾರೆ?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>ಇದು ನಿಮ್ಮ ಇನ್‌ವಾಯ್ಸ್‌ಗಳ ಮೇಲ್ಭಾಗದಲ್ಲಿ ಕಾಣುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>ಐಚ್ಛಿಕ. ಗ್ರಾಹಕರು ಸುಲಭವಾಗಿ ಪಾವತಿಸಲು ಇನ್‌ವಾಯ್ಸ್‌ನಲ್ಲಿ ಮುದ್ರಿಸಲಾಗುತ್ತದೆ. ನಂತರ ಸೇರಿಸಲು ಖಾಲಿ ಬಿಡಿ.</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>ವ್ಯಾಪಾರದ ಹೆಸರು</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>ಉದಾ. ಶರ್ಮಾ ಟ್ರೇಡರ್ಸ್</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (ಐಚ್ಛಿಕ)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST ನೋಂದಣಿ ಇಲ್ಲದಿದ್ದರೆ ಖಾಲಿ ಬಿಡಿ</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ಫೋನ್</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ಇಮೇಲ್</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ವಿಳಾಸ</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>ಅಂಗಡಿ / ಕಟ್ಟಡ, ಬೀದಿ, ಪ್ರದೇಶ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>ನಗರ</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>ಪಿನ್‌ಕೋಡ್</translation>
    </message>
    <message>
        <source>UPI</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>UPI ID</source>
        <translation>UPI ID</translation>
    </message>
    <message>
        <source>e.g. </source>
        <translation>ಉದಾ. </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>ಬ್ಯಾಂಕ್ ಖಾತೆ</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>ಬ್ಯಾಂಕ್ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>ಖಾತೆ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC ಕೋಡ್</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>ಶಾಖೆ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>ರಾಜ್ಯ</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>ನಿಮ್ಮ ರಾಜ್ಯ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>ನಿಮ್ಮ GSTIN ನಿಂದ ತುಂಬಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ಮುಂದುವರಿಸಿ</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>ಸೆಟಪ್ ಮುಗಿಸಿ</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>ಬದಲಾವಣೆ ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಮುನ್ನೋಟ: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ಫೈಲ್‌ಗಳು (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>ಪುಟ @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF ಸಿದ್ಧವಾಗುತ್ತಿದೆ…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF ರಚಿಸಲಾಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>ಕಾಗದ</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>ಪುಟದ ಗಾತ್ರ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ಅಡ್ಡ (ಲ್ಯಾಂಡ್‌ಸ್ಕೇಪ್)</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>ಹೀಗೆ ಉಳಿಸಿ…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ಮುದ್ರಿಸಿ</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>ಹೊಸ ಇನ್‌ವಾಯ್ಸ್</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ದಿನಾಂಕ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಪರಿಶೀಲಿಸಿ</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>ಐಟಂಗಳು</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>ವಿವರಣೆ</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>ಪ್ರಮಾಣ</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>ದರ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>ಒಟ್ಟು ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>ಪಾವತಿ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>ಬಂದ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>ವಿಧಾನ</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>ಸ್ಟಾಕ್ ಅಪ್‌ಡೇಟ್ ಮಾಡಿ ಮತ್ತು PDF ರಚಿಸಿ.</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>ದೃಢಪಡಿಸಿ ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>ಹೆಸರು, ಫೋನ್ ಅಥವಾ ವಿಳಾಸದಿಂದ ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>ಗ್ರಾಹಕರು ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>ಹೊಸದು ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>ಬಿಲ್ ಯಾರಿಗೆ</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>ಐಟಂ ಸೇರಿಸುವ ಮೊದಲು ಗ್ರಾಹಕರನ್ನು ಆಯ್ಕೆಮಾಡಿ, ಆಗ ಸರಿಯಾದ ರಾಜ್ಯದಂತೆ ತೆರಿಗೆ ಲೆಕ್ಕವಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ಗ್ರಾಹಕ</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>ಪೂರೈಕೆ ಸ್ಥಳ</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>ಹೆಸರು ಅಥವಾ GSTIN ನಿಂದ ಗ್ರಾಹಕರನ್ನು ಹುಡುಕಿ</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>ಪ್ರಮಾಣ ಮತ್ತು ಬೆಲೆ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>ಐಟಂ ತೆಗೆದುಹಾಕಿ</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>ತೆರಿಗೆಗೆ ಒಳಪಟ್ಟ</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>ಇನ್ನೂ ಯಾವುದೇ ಐಟಂ ಸೇರಿಸಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>ಬಿಲ್ ಯಾರಿಗೆ</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>ಐಟಂ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>ಪರಿಶೀಲನೆ</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>ಐಟಂಗಳನ್ನು ತೆಗೆದುಹಾಕಿ</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>ಉಳಿಸುವ ಮೊದಲು ತೆರಿಗೆ, ಒಟ್ಟು ಮತ್ತು ಪಾವತಿ ಪರಿಶೀಲಿಸಿ.</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>ಒಟ್ಟು ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಮುನ್ನೋಟ</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>ಉಳಿಸಿದರೆ ಸ್ಟಾಕ್ ಅಪ್‌ಡೇಟ್ ಆಗುತ್ತದೆ ಮತ್ತು ಇನ್‌ವಾಯ್ಸ್ ಮುನ್ನೋಟ ತೆರೆಯುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>ಐಟಂ ಹುಡುಕಿ, ಪ್ರಮಾಣ ಮತ್ತು GST ಸಹಿತ ಬೆಲೆ ದೃಢಪಡಿಸಿ, ನಂತರ ಇನ್‌ವಾಯ್ಸ್‌ಗೆ ಸೇರಿಸಿ.</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>ಉತ್ಪನ್ನ ಅಥವಾ ಸೇವೆ</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>ಪ್ರಮಾಣ</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>ಮಾರಾಟ ಬೆಲೆ (GST ಸಹಿತ)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>ಮಾರಾಟ ಬೆಲೆ</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>ಬೆಲೆ GST ಸಹಿತ</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>ಬೆಲೆ</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>ತೆರಿಗೆ ಸಹಿತ ಒಂದು ಯೂನಿಟ್ ಬೆಲೆ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>ಒಂದು ಯೂನಿಟ್ ಬೆಲೆ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>ಪ್ರತಿ ಯೂನಿಟ್, ತೆರಿಗೆ ಸಹಿತ</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>ಪ್ರತಿ ಯೂನಿಟ್</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>ಮೊತ್ತದಲ್ಲಿ GST ಸೇರಿರಬೇಕು</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST ಸಹಿತ</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>ಲೈನ್ ಐಟಂ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>ಲೈನ್ ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>ತೆರಿಗೆಗೆ ಒಳಪಟ್ಟ: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>ಒಟ್ಟು: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>ಐಟಂ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>ಐಟಂ ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>ಐಟಂಗಳು ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>ಲೈನ್ ಐಟಂ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>ಒಂದು ಯೂನಿಟ್ ಬೆಲೆ (GST ಸಹಿತ)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>ಒಂದು ಯೂನಿಟ್ ಬೆಲೆ</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>ಲೈನ್‌ನ ಹೊಸ ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>ಐಟಂ ಅಪ್‌ಡೇಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>ಹಿಂದಿನ ತಿಂಗಳು</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>ಮುಂದಿನ ತಿಂಗಳು</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>ದಿನಾಂಕ ಆಯ್ಕೆಮಾಡಿಲ್ಲ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>ಪಾವತಿ ಪಡೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>ಬಾಕಿ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>ಪಾವತಿಸುವ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>ಪಾವತಿ ವಿಧಾನ</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>ಉಲ್ಲೇಖ (ಐಚ್ಛಿಕ)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>ಉದಾ. UPI ID, ಚೆಕ್ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>ಈ ಪಾವತಿಯ ನಂತರ ಇನ್‌ವಾಯ್ಸ್ &apos;ಪಾವತಿಯಾಗಿದೆ&apos; ಎಂದು ಗುರುತಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>ಗ್ರಾಹಕ / ಕಂಪನಿ ಹೆಸರು</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (ಐಚ್ಛಿಕ)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>ಬಿಲ್ಲಿಂಗ್ ರಾಜ್ಯ</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>ರಾಜ್ಯ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>ಬಿಲ್ಲಿಂಗ್ ವಿಳಾಸ</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 ಅಂಕಿಗಳು, ಸಂಖ್ಯೆಗಳು ಮಾತ್ರ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>ಅಪ್‌ಡೇಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>ಬಿಲ್ ಆಫ್ ಸಪ್ಲೈ</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>ತೆರಿಗೆ ಇನ್‌ವಾಯ್ಸ್</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>ಅಂದಾಜು ಪಟ್ಟಿ</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>ಪ್ರೊಫಾರ್ಮಾ ಇನ್‌ವಾಯ್ಸ್</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>ಡೆಲಿವರಿ ಚಲನ್</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>ಕ್ರೆಡಿಟ್ ನೋಟ್</translation>
    </message>
    <message>
        <source>Debit Note</source>
        <translation>ಡೆಬಿಟ್ ನೋಟ್</translation>
    </message>
    <message>
        <source>Please select a customer first.</source>
        <translation>ದಯವಿಟ್ಟು ಮೊದಲು ಗ್ರಾಹಕರನ್ನು ಆಯ್ಕೆಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>ಪ್ರಮಾಣ ಸೊನ್ನೆಗಿಂತ ಹೆಚ್ಚಿರಬೇಕು.</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>ಪ್ರಮಾಣ ಮತ್ತು ಬೆಲೆ ಸೊನ್ನೆಗಿಂತ ಹೆಚ್ಚಿರಬೇಕು.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName ಗೆ @currentStock @unitOfMeasure ಮಾತ್ರ ಲಭ್ಯವಿದೆ. ಇನ್‌ವಾಯ್ಸ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ @value @unitOfMeasure2 ಇದೆ.</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName ಪ್ರಮಾಣವನ್ನು ಇರುವ ಲೈನ್‌ಗೆ ಸೇರಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>ಮೂಲ ಐಟಂ ಸಿಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName ಗೆ @currentStock @unitOfMeasure ಮಾತ್ರ ಲಭ್ಯವಿದೆ.</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>ದಯವಿಟ್ಟು ನಿಮ್ಮ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು ಲೋಡ್ ಆಗುವವರೆಗೆ ಕಾಯಿರಿ.</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>ದಯವಿಟ್ಟು ಈಗಿನ ಉಳಿಸುವಿಕೆ ಮುಗಿಯುವವರೆಗೆ ಕಾಯಿರಿ.</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ @invoiceNumber ಉಳಿಸಲಾಗಿದೆ, ಆದರೆ ಪಟ್ಟಿ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber ಉಳಿಸಲಾಗಿದೆ, ಆದರೆ ಪಟ್ಟಿ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>ಖಾಲಿ ಅಥವಾ ಗ್ರಾಹಕರಿಲ್ಲದ ಇನ್‌ವಾಯ್ಸ್ ಉಳಿಸಲಾಗದು</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>ದಯವಿಟ್ಟು ಸರಿಯಾದ ಮೊತ್ತ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ @invoiceNumber ಉಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>ಖಾಲಿ ಅಥವಾ ಗ್ರಾಹಕರಿಲ್ಲದ ದಾಖಲೆ ಉಳಿಸಲಾಗದು</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>ದಾಖಲೆ ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber ಉಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಅಪ್‌ಡೇಟ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ @invoiceNumber ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>ಅಂದಾಜು ಪಟ್ಟಿ, ಪ್ರೊಫಾರ್ಮಾ ಇನ್‌ವಾಯ್ಸ್ ಮತ್ತು ಡೆಲಿವರಿ ಚಲನ್ ಮಾತ್ರ ಪರಿವರ್ತಿಸಬಹುದು</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>ಈ ದಾಖಲೆ ಈಗಾಗಲೇ ಪರಿವರ್ತನೆಯಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>ಈ ದಾಖಲೆಯ ಗ್ರಾಹಕರು ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>ಪರಿವರ್ತನೆ ವಿಫಲವಾಯಿತು: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>ಗ್ರಾಹಕ ಅಥವಾ ಕಂಪನಿ ಪ್ರೊಫೈಲ್ ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ನಕಲು ಮಾಡಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber ಆಗಿ ನಕಲು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ರದ್ದುಮಾಡಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>ಸಕ್ರಿಯ ಕಂಪನಿ ಪ್ರೊಫೈಲ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>ಆಮದು ಮಾಡಿದ ಆರ್ಡರ್‌ನಲ್ಲಿ ಐಟಂಗಳಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>ಆಮದು ಮಾಡಿದ ಆರ್ಡರ್‌ನಿಂದ ಇನ್‌ವಾಯ್ಸ್ ರಚಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>ಆಮದು ಮಾಡಿದ ಆರ್ಡರ್‌ನಿಂದ ಇನ್‌ವಾಯ್ಸ್ @docNumber ರಚಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>ಅನುಸರಣೆ ವಿವರಗಳು ಅಪ್‌ಡೇಟ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>ಅನುಸರಣೆ ವಿವರಗಳು ಅಪ್‌ಡೇಟ್ ಆಗಿವೆ</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಅಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>ಪಟ್ಟಿ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ @invoiceNumber ಅಳಿಸಲಾಗಿದೆ ಮತ್ತು ಸ್ಟಾಕ್ ಮರಳಿದೆ</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>ಪಾವತಿ ದಾಖಲಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>ಪಾವತಿ ದಾಖಲಾಗಿದೆ, ಆದರೆ ಪಟ್ಟಿ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount ಪಾವತಿ ದಾಖಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>ತೆರೆದ ಇನ್‌ವಾಯ್ಸ್‌ಗಳಲ್ಲಿ ಬಾಕಿ ಏನೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>ಗ್ರಾಹಕರ ಪಾವತಿ ದಾಖಲಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>ಐಟಂ ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಸೇರಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>ಗ್ರಾಹಕರ ವಿವರ ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>ಈ ಗ್ರಾಹಕರಿಗೆ @count ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿವೆ. ಮೊದಲು ಇನ್‌ವಾಯ್ಸ್‌ಗಳನ್ನು ಅಳಿಸಿ.</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ತೆಗೆದುಹಾಕಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>ಐಟಂ ಸೇರಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>ಐಟಂ ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>ಈ ಐಟಂ @count ಇನ್‌ವಾಯ್ಸ್ ಲೈನ್‌ಗಳಲ್ಲಿದೆ. ಮೊದಲು ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿಂದ ತೆಗೆದುಹಾಕಿ.</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>ಐಟಂ ತೆಗೆದುಹಾಕಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName ಸ್ಟಾಕ್ ಈಗ @newStock</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName ಅಗತ್ಯವಿದೆ</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>ರಾಜ್ಯ ಅಗತ್ಯವಿದೆ</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>ಸರಿಯಾದ GST ರಾಜ್ಯ ಕೋಡ್ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>ಸರಿಯಾದ 15 ಅಕ್ಷರಗಳ GSTIN ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN ನಲ್ಲಿ ರಾಜ್ಯ ಕೋಡ್ ತಪ್ಪಾಗಿದೆ</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN ರಾಜ್ಯ ಕೋಡ್ ಬಿಲ್ಲಿಂಗ್ ರಾಜ್ಯಕ್ಕೆ ಹೊಂದಬೇಕು</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>ಸರಿಯಾದ 10 ಅಂಕಿಗಳ ಭಾರತೀಯ ಮೊಬೈಲ್ ಸಂಖ್ಯೆ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>ಸರಿಯಾದ 6 ಅಂಕಿಗಳ ಪಿನ್‌ಕೋಡ್ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>ಸರಿಯಾದ ಇಮೇಲ್ ವಿಳಾಸ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 ಅಥವಾ 8 ಅಂಕಿಗಳಿರಬೇಕು</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>ಸರಿಯಾದ UPI ID ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>ಸರಿಯಾದ IFSC ಕೋಡ್ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName ಸರಿಯಾದ ಶೇಕಡಾವಾರು ಆಗಿರಬೇಕು</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 ಮತ್ತು 100 ರ ನಡುವೆ ಇರಬೇಕು</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName ಸರಿಯಾದ ಸಂಖ್ಯೆ ಆಗಿರಬೇಕು</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName ಋಣಾತ್ಮಕವಾಗಿರಬಾರದು</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName ಸೊನ್ನೆಗಿಂತ ಹೆಚ್ಚಿರಬೇಕು</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ಮುಖಪುಟ</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>ಇಂದಿನ ನೋಟ</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>ಬಿಲ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್, ಅಂದಾಜು, ಚಲನ್</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>ಯಾರು ಎಷ್ಟು ಬಾಕಿ</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>ಐಟಂ ಮತ್ತು ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>ಉತ್ಪನ್ನ, ಬೆಲೆ, ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>ಖರೀದಿಗಳು</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>ಪೂರೈಕೆದಾರರು ಮತ್ತು ಅವರ ಬಿಲ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>ಖರ್ಚು ಮತ್ತು ಸಂಬಳ</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>ಅಂಗಡಿ ಖರ್ಚು ಮತ್ತು ಸಿಬ್ಬಂದಿ ಸಂಬಳ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>ವರದಿಗಳು</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, ಲಾಭ, ಪಾವತಿಗಳು</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>ಮೆಸೇಜ್‌ಗಳು</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp ಜ್ಞಾಪನೆಗಳು, ವಾಲೆಟ್</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>ವ್ಯಾಪಾರ, ಟೆಂಪ್ಲೇಟ್, ಬ್ಯಾಕಪ್</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>ನನ್ನ ವ್ಯಾಪಾರ</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST ಹೊಂದಿಸಿಲ್ಲ</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST ನೋಂದಣಿ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>ಸೈನ್ ಔಟ್ ವಿಫಲವಾಯಿತು: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>ಕೆಲವು ಡೇಟಾ ಲೋಡ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>ವರ್ಕ್‌ಸ್ಪೇಸ್ ಲೋಡ್ ಆಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>ನಿಮ್ಮ ವರ್ಕ್‌ಸ್ಪೇಸ್ ತೆರೆಯಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label ಅಗತ್ಯವಿದೆ</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>ಸರಿಯಾದ ಇಮೇಲ್ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>ಪಿನ್‌ಕೋಡ್ 6 ಅಂಕಿಗಳಿರಬೇಕು</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID ಹೀಗಿರುತ್ತದೆ: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 ಅಕ್ಷರಗಳಿರಬೇಕು</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>ವ್ಯಾಪಾರದ ಹೆಸರು ಮತ್ತು ರಾಜ್ಯ ಅಗತ್ಯವಿದೆ.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>ಎಲ್ಲವೂ ಸಿದ್ಧ!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>ಪ್ರೊಫೈಲ್ ಉಳಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF ತೆರೆಯಲಾಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>ಮುದ್ರಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>ಉಳಿಸಲು ಏನೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ಫೈಲ್ ಆಯ್ಕೆಮಾಡಿಲ್ಲ</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF ಇಲ್ಲಿ ಉಳಿಸಲಾಗಿದೆ: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>ಫೋನ್ ನೀಡಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>ವಿಳಾಸ ನೀಡಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>ನೋಂದಣಿಯಿಲ್ಲದ • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>ಪ್ರಮಾಣ: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>ಒಟ್ಟು: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>ತೆರಿಗೆಗೆ ಒಳಪಟ್ಟ: ₹@taxableValue</translation>
    </message>
    <message>
        <source>GST: ₹@value</source>
        <translation>GST: ₹@value</translation>
    </message>
    <message>
        <source>IGST: ₹@igstAmount</source>
        <translation>IGST: ₹@igstAmount</translation>
    </message>
    <message>
        <source>Draft @invoiceNumber</source>
        <translation>ಕರಡು @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>ಗ್ರಾಹಕ ಆಯ್ಕೆಯಾಗಿದೆ</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>ಗ್ರಾಹಕರಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>ಮುಂದುವರಿಯಲು ಗ್ರಾಹಕರನ್ನು ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಆಯ್ಕೆಮಾಡಿ ಐಟಂ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>ಕನಿಷ್ಠ ಒಂದು ಐಟಂ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>ರಾಜ್ಯದೊಳಗಿನ ವಹಿವಾಟು</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>ಅಂತರರಾಜ್ಯ ವಹಿವಾಟು</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>ನಿಮ್ಮ ವ್ಯಾಪಾರಕ್ಕೆ GSTIN ಇಲ್ಲ, ಆದ್ದರಿಂದ ಈ ಬಿಲ್‌ಗೆ GST ಸೇರುವುದಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>ಈ ಇನ್‌ವಾಯ್ಸ್‌ಗೆ CGST ಮತ್ತು SGST ಅನ್ವಯಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>ಈ ಇನ್‌ವಾಯ್ಸ್‌ಗೆ IGST ಅನ್ವಯಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>ನೋಂದಣಿಯಿಲ್ಲದ</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN ರಾಜ್ಯ ಕೋಡ್ (@gstin) ಬಿಲ್ಲಿಂಗ್ ರಾಜ್ಯಕ್ಕೆ (@billingStateCode) ಹೊಂದುತ್ತಿಲ್ಲ. ದಯವಿಟ್ಟು ಪೂರೈಕೆ ಸ್ಥಳ ಪರಿಶೀಲಿಸಿ.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>ಉಪ ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>ಉಪ ಒಟ್ಟು (ತೆರಿಗೆಗೆ ಒಳಪಟ್ಟ)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>ಒಟ್ಟು CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>ಒಟ್ಟು SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>ಒಟ್ಟು IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>ಒಟ್ಟು CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>ರೌಂಡ್ ಆಫ್</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber ನಲ್ಲಿ @invoiceItems ಐಟಂ</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber ನಲ್ಲಿ @invoiceItems ಐಟಂಗಳು</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>ಲೈನ್ ಐಟಂಗಳನ್ನು ಸೇರಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST ಸಹಿತ | @gstRate% GST | ಸ್ಟಾಕ್ @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | ಸ್ಟಾಕ್ @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>ಐಟಂ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST ಸಹಿತ</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>ಈ ಐಟಂ @currentStock @unitOfMeasure ಮಾತ್ರ ಲಭ್ಯವಿದೆ.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>@currentStock @unitOfMeasure ಮಾತ್ರ ಲಭ್ಯ</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>ಅನ್ವಯಿಸುವುದಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>ಪೂರೈಕೆ ಸ್ಥಳ</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ಜನವರಿ</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ಫೆಬ್ರವರಿ</translation>
    </message>
    <message>
        <source>March</source>
        <translation>ಮಾರ್ಚ್</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ಏಪ್ರಿಲ್</translation>
    </message>
    <message>
        <source>May</source>
        <translation>ಮೇ</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ಜೂನ್</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ಜುಲೈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ಆಗಸ್ಟ್</translation>
    </message>
    <message>
        <source>September</source>
        <translation>ಸೆಪ್ಟೆಂಬರ್</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ಅಕ್ಟೋಬರ್</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ನವೆಂಬರ್</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ಡಿಸೆಂಬರ್</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>ಪೂರ್ಣ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>ಅರ್ಧ</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>ಪಾವತಿ ದಾಖಲಿಸಿ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>ದಾಖಲಿಸಿ</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>ಬ್ಯಾಂಕ್ ವರ್ಗಾವಣೆ</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>ನಗದು</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>ಕ್ರೆಡಿಟ್ ಕಾರ್ಡ್</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>ಚೆಕ್</translation>
    </message>
    <message>
        <source>Amount exceeds balance due</source>
        <translation>ಮೊತ್ತ ಬಾಕಿಗಿಂತ ಹೆಚ್ಚಿದೆ</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>ಗ್ರಾಹಕರ ಹೆಸರು</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>ಇದೇ ಹೆಸರು ಮತ್ತು ಫೋನ್‌ನ ಗ್ರಾಹಕರು ಈಗಾಗಲೇ ಇದ್ದಾರೆ.</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>ಆ್ಯಪ್ ಭಾಷೆ: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>ಆ್ಯಪ್ ಭಾಷೆ: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>ಅಪ್‌ಡೇಟ್ ಲಭ್ಯವಿದೆ</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>ಹೊಸದೇನು</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ನಂತರ</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>ನೀವೇ ಡೌನ್‌ಲೋಡ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>ಅಪ್‌ಡೇಟ್ ಇನ್‌ಸ್ಟಾಲ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>ನೀವು ಈಗಾಗಲೇ ಹೊಸ ಆವೃತ್ತಿಯಲ್ಲಿದ್ದೀರಿ.</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>ಅಪ್‌ಡೇಟ್ ಡೌನ್‌ಲೋಡ್ ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ನೀವೇ ಡೌನ್‌ಲೋಡ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>ಸೈನ್-ಇನ್ ಪೂರ್ಣಗೊಂಡಿಲ್ಲ. ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>ಸೈನ್ ಇನ್ ಆಗಿದೆ, ಆದರೆ ವರ್ಕ್‌ಸ್ಪೇಸ್ ತೆರೆಯಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>ಈ ಡೇಟಾ ಫೈಲ್‌ನೊಂದಿಗೆ Tarvellon ಈಗಾಗಲೇ ತೆರೆದಿದೆ.</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>ಈ ಡೇಟಾ ಫೈಲ್ Tarvellon ನ ಹೊಸ ಆವೃತ್ತಿಯಲ್ಲಿ ಮಾಡಲಾಗಿದೆ (ಸ್ಕೀಮಾ @version). ದಯವಿಟ್ಟು Tarvellon ಅಪ್‌ಡೇಟ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>ಡೇಟಾ ಫೈಲ್ @path ಹಾಳಾಗಿದೆ, ಆದ್ದರಿಂದ Tarvellon ಅದನ್ನು ತೆರೆಯುವುದಿಲ್ಲ. ಫೈಲ್‌ನಲ್ಲಿ ಯಾವುದೇ ಬದಲಾವಣೆ ಮಾಡಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>ಡೇಟಾ ಫೈಲ್ @path ನಲ್ಲಿ ಬರೆಯಲು ಸಾಧ್ಯವಿಲ್ಲ: ಫೈಲ್ ಅಥವಾ ಅದರ ಫೋಲ್ಡರ್ ಓದಲು ಮಾತ್ರ.</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>ದಯವಿಟ್ಟು ಸರಿಯಾದ ದಿನಾಂಕ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>ಈ ದಾಖಲೆ ಈಗ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>ನಿಮ್ಮ ಡೇಟಾ ಲೋಡ್ ಆಗಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಸೇವ್ ಮಾಡುವುದನ್ನು ನಿಲ್ಲಿಸಲಾಗಿದೆ: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>ಒಂದು ಸಾಲಿನಲ್ಲಿ ಪ್ರಮಾಣ, ಬೆಲೆ ಅಥವಾ ಮೊತ್ತ ತಪ್ಪಾಗಿದೆ</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>ದಾಖಲೆಯ ಒಟ್ಟು ಮೊತ್ತಗಳು ಸರಿಯಾಗಿಲ್ಲ</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>ಈ ಗ್ರಾಹಕರು ಈಗ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>ಈ ಐಟಂ ಈಗ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>ದಯವಿಟ್ಟು ಗ್ರಾಹಕರ ಹೆಸರು ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>ದಯವಿಟ್ಟು ಐಟಂನ ಹೆಸರು ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST ಮತ್ತು ಸೆಸ್ ದರಗಳು 0 ರಿಂದ 100 ರ ನಡುವೆ ಇರಬೇಕು</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>ದಯವಿಟ್ಟು ಸರಿಯಾದ ಬೆಲೆಗಳು ಮತ್ತು ಸ್ಟಾಕ್ ಮಟ್ಟಗಳನ್ನು ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count ಉತ್ಪನ್ನ/ಐಟಂ ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count ಸಾಲುಗಳನ್ನು ಬಿಡಲಾಗಿದೆ: @invalid ತಪ್ಪು (ಸಾಲುಗಳು @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count ಸಾಲುಗಳನ್ನು ಬಿಡಲಾಗಿದೆ: @invalid ತಪ್ಪು (ಸಾಲುಗಳು @rows), @present ಈಗಾಗಲೇ ಇವೆ</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count ಸಾಲುಗಳನ್ನು ಬಿಡಲಾಗಿದೆ: @present ಈಗಾಗಲೇ ಇವೆ</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount ಇನ್‌ವಾಯ್ಸ್‌ಗಳು ಎಕ್ಸ್‌ಪೋರ್ಟ್‌ಗೆ ಸಿದ್ಧ</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file ತೆರೆಯಲಾಗಲಿಲ್ಲ: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file ನಲ್ಲಿ @part ಭಾಗ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file ನಲ್ಲಿ ಶೀಟ್ @index ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file ನಲ್ಲಿ ಯಾವುದೇ ಶೀಟ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file ನಲ್ಲಿ @limit ಕ್ಕಿಂತ ಹೆಚ್ಚು zip ಎಂಟ್ರಿಗಳಿವೆ</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file ಹಳೆಯ .xls ವರ್ಕ್‌ಬುಕ್: ಇದನ್ನು .xlsx ಆಗಿ ಸೇವ್ ಮಾಡಿ ಮತ್ತೆ ಇಂಪೋರ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file ಪಾಸ್‌ವರ್ಡ್‌ನಿಂದ ಲಾಕ್ ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB ಗಿಂತ ದೊಡ್ಡದು</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx ವರ್ಕ್‌ಬುಕ್ ಅಲ್ಲ ಅಥವಾ ಹಾಳಾಗಿದೆ (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file ಓದಲು ತುಂಬಾ ದೊಡ್ಡದು</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file ನಲ್ಲಿ &quot;@sheet&quot; ಶೀಟ್‌ನ ಹೆಸರಿದೆ, ಆದರೆ ಅದರ ಭಾಗ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file ನಲ್ಲಿ store ಅಥವಾ deflate ಅಲ್ಲದ compression ವಿಧಾನವಿದೆ</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices ಇನ್‌ವಾಯ್ಸ್‌ಗಳನ್ನು ಇಲ್ಲಿಗೆ ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಲಾಗಿದೆ:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part ಓದಲಾಗಲಿಲ್ಲ: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part ನಲ್ಲಿ DOCTYPE ಇದೆ, ವರ್ಕ್‌ಬುಕ್‌ಗಳಲ್ಲಿ ಅದು ಎಂದಿಗೂ ಇರುವುದಿಲ್ಲ</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part ಕೊನೆಯ ಭಾಗಕ್ಕಿಂತ ಮೊದಲೇ ಮುಗಿಯುತ್ತದೆ: ಫೈಲ್ ಅಪೂರ್ಣ</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part ನಲ್ಲಿ ಒಂದೇ ಪಠ್ಯ @limit MiB ಗಿಂತ ದೊಡ್ಡದು</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part ತೆರೆದಾಗ @limit MiB ಮೀರುತ್ತದೆ</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (ಸಾಲು @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place ನಲ್ಲಿ @limit ಕ್ಕಿಂತ ಹೆಚ್ಚು ಸೆಲ್‌ಗಳಿವೆ</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: ಸೆಲ್ @cell, XFD1048576 ಮೀರಿದೆ</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value ಸಂಖ್ಯೆ ಅಲ್ಲ</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>ಲಭ್ಯವಿರುವ ಎಲ್ಲಾ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>ಅನಿರೀಕ್ಷಿತ ದೋಷ ಸಂಭವಿಸಿದೆ: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>ಇನ್ನೊಂದು ಇಂಪೋರ್ಟ್ ಇನ್ನೂ ನಡೆಯುತ್ತಿದೆ</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>@path ಫೋಲ್ಡರ್ ರಚಿಸಲಾಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>ನಿಮ್ಮ ದಿನಾಂಕ ಶ್ರೇಣಿ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>ಎಲ್ಲಾ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು, ಈ ವಾರ, ಈ ತಿಂಗಳು ಅಥವಾ ನಿಮ್ಮ ದಿನಾಂಕ ಶ್ರೇಣಿ ಆಯ್ಕೆಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>ದಾಖಲೆ @number, ಕಾಲಂ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>ಶ್ರೇಣಿ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>ಕೊನೆಯ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಎಕ್ಸ್‌ಪೋರ್ಟ್</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಅವಧಿ</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಯಶಸ್ವಿ</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಸಾರಾಂಶ ಮತ್ತು GST ಐಟಂ ವಿವರಗಳನ್ನು Excel ಗೆ ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) ಗೆ ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel ಫೈಲ್ ರಚಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>ಟೆಂಪ್ಲೇಟ್ ರಚಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel ತಯಾರಾಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>ಇಂಪೋರ್ಟ್ ವಿಫಲವಾಗಿದೆ: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಲು ಗ್ರಾಹಕರಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>ಡಾಕ್ಯುಮೆಂಟ್ಸ್ ಫೋಲ್ಡರ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset ಗೆ ಯಾವುದೇ ಇನ್‌ವಾಯ್ಸ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಲು ಉತ್ಪನ್ನ/ಐಟಂಗಳಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>ಮೆಮೊರಿ ಸಾಲುತ್ತಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>ಸಾಲು @row, ಕಾಲಂ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>ದಿನಾಂಕ ಶ್ರೇಣಿ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;</source>
        <translation>ಶೀಟ್ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;, cell @cell: @problem</source>
        <translation>ಶೀಟ್ &quot;@sheet&quot;, ಸೆಲ್ @cell: @problem</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>ಆರಂಭ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>ಈ ಅವಧಿಯಲ್ಲಿ @count ಇನ್‌ವಾಯ್ಸ್ ಸಾಲುಗಳಿವೆ; ಒಂದು ಶೀಟ್‌ನಲ್ಲಿ ಗರಿಷ್ಠ 1,048,575 ಮಾತ್ರ. ಕಡಿಮೆ ಅವಧಿ ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>ವರ್ಕ್‌ಬುಕ್ ಖಾಲಿಯಾಗಿ ಬಂದಿದೆ</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>ಸೆಲ್ @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>ತಾತ್ಕಾಲಿಕ ಫೋಲ್ಡರ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>ಹಂಚಿದ ಪಠ್ಯ @index ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>ಶೀಟ್ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>ಮೊತ್ತ ಸರಿಯಾದ ಸಂಖ್ಯೆ ಅಲ್ಲ</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>ಪಠ್ಯ 32,767 ಅಕ್ಷರಗಳಿಗಿಂತ ಉದ್ದವಿದೆ</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>ವರ್ಕ್‌ಬುಕ್ ರಚಿಸಲಾಗದು</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>ವರ್ಕ್‌ಬುಕ್ ಬರೆಯಲಾಗದು</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count ಗ್ರಾಹಕರನ್ನು ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>ತ್ವರಿತ ಕ್ರಿಯೆಗಳು</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>ಪ್ರತಿದಿನದ ಎಲ್ಲಾ ಕೆಲಸ, ಒಂದೇ ಕ್ಲಿಕ್‌ನಲ್ಲಿ</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>ಗ್ರಾಹಕರಿಗೆ ಬಿಲ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>ಬಳಕೆಯಲ್ಲಿದೆ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ಉದ್ದ ಪುಟ</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>@folder ಫೋಲ್ಡರ್ ರಚಿಸಲು ಆಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count ಇನ್‌ವಾಯ್ಸ್ PDF ಇಲ್ಲಿ ತಯಾರಾಗಿವೆ:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder ನಲ್ಲಿ @total ರಲ್ಲಿ @written ಫೈಲ್‌ಗಳು</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>ಸಕ್ರಿಯ ವಿನ್ಯಾಸ: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>ಎಲ್ಲಾ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ನೋಟ</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>ಅನ್ವಯಿಸಲಾಗಿದೆ: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>ಬ್ರ್ಯಾಂಡ್ ಬಣ್ಣ</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>ನಿಮ್ಮ ಇನ್‌ವಾಯ್ಸ್‌ಗಳ ವಿನ್ಯಾಸ, ಬಣ್ಣ ಮತ್ತು ಬ್ರ್ಯಾಂಡಿಂಗ್ ನೋಡಿ, ನಿಮಗೆ ಬೇಕಾದಂತೆ ಬದಲಿಸಿ.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>ಲೋಗೋ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>ಫಿಲ್ಟರ್ ತೆರವುಗೊಳಿಸಿ</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>ಹುಡುಕಾಟ ತೆರವುಗೊಳಿಸಿ</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>ಕಂಪನಿ ಲೋಗೋ</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>ದಿನಾಂಕ ವ್ಯಾಪ್ತಿ</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>ಲೋಗೋ ನಕಲಿಸಲು ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ PDF ತಯಾರಿಸಲು ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>ಆದ್ಯತೆಗಳನ್ನು ಉಳಿಸಲು ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ PDF ತಯಾರಿಸಿ</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>ಆಯ್ಕೆ ಮಾಡಿದ ದಿನಾಂಕಗಳ ಇನ್‌ವಾಯ್ಸ್ PDF ಫೈಲ್‌ಗಳನ್ನು ತಯಾರಿಸಿ</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>ತಯಾರಾಗುತ್ತಿದೆ @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>ನಿಮ್ಮ PDF ಗಳ ಶೀರ್ಷಿಕೆ ಮತ್ತು ಮುಖ್ಯ ಭಾಗಗಳಿಗೆ.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ಚಿತ್ರಗಳು</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>ಪ್ರಿಂಟ್‌ನಲ್ಲಿ ಲೋಗೋ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಟೆಂಪ್ಲೇಟ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ಲೋಗೋ</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>ಆಯ್ಕೆ ಮಾಡಿದ ದಿನಾಂಕಗಳಲ್ಲಿ ಯಾವುದೇ ಇನ್‌ವಾಯ್ಸ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>ಈ ದಿನಾಂಕಗಳಲ್ಲಿ ಯಾವುದೇ ಇನ್‌ವಾಯ್ಸ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>ಯಾವುದೇ ಟೆಂಪ್ಲೇಟ್ ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDF ತಯಾರಾಗಿವೆ</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>ಪಾವತಿಸಿದ್ದು</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ಮುನ್ನೋಟ</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>ಈ ಟೆಂಪ್ಲೇಟ್‌ನಲ್ಲಿ ನಿಮ್ಮ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು ಹೇಗೆ ಕಾಣುತ್ತವೆ ಎಂದು ನೋಡಿ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ತೆಗೆದುಹಾಕಿ</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>ಆದ್ಯತೆಗಳನ್ನು ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>ಟೆಂಪ್ಲೇಟ್ ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>ಆಯ್ಕೆ ಮಾಡಿದ ಬಣ್ಣ</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>ಚೌಕ ಅಥವಾ 200x80px PNG</translation>
    </message>
    <message>
        <source>Template Preview</source>
        <translation>ಟೆಂಪ್ಲೇಟ್ ಮುನ್ನೋಟ</translation>
    </message>
    <message>
        <source>Template Settings</source>
        <translation>ಟೆಂಪ್ಲೇಟ್ ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Text-only header</source>
        <translation>ಬರಹ ಮಾತ್ರ ಇರುವ ಶೀರ್ಷಿಕೆ</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>ಡಾಕ್ಯುಮೆಂಟ್ಸ್ ಫೋಲ್ಡರ್ ತಿಳಿದಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>ಥರ್ಮಲ್</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>ಹುಡುಕಾಟ ಅಥವಾ ಫಾರ್ಮ್ಯಾಟ್ ಫಿಲ್ಟರ್ ಬದಲಿಸಿ ನೋಡಿ.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ಅಜ್ಞಾತ</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>ನಿಮ್ಮ ಲೋಗೋ ಚಿತ್ರವನ್ನು ಅಪ್‌ಲೋಡ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>ದಾಖಲೆಗಳಲ್ಲಿ ಕಾಣಲು ನಿಮ್ಮ ಲೋಗೋ ಅಪ್‌ಲೋಡ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>ಐಟಂ #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>ಫೋನ್: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ಡ್ರಾಫ್ಟ್</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>ಪೂರೈಕೆದಾರರಿಗೆ ಕಳುಹಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>ಸರಕು ಬಂದಿದೆ</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ರದ್ದಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ತಿದ್ದಿ</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>ಕಳುಹಿಸಲಾಗಿದೆ ಎಂದು ಗುರುತಿಸಿ</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>ಬಂದಿದೆ ಎಂದು ಗುರುತಿಸಿ</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್ ಆಗಿ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; ಅಳಿಸಬೇಕೆ? ಇದನ್ನು ಮರಳಿ ತರಲಾಗದು.</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>ಬದಲಿಸಲಾಗುತ್ತಿದೆ: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items ಐಟಂ • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>ದಯವಿಟ್ಟು ಇನ್‌ವಾಯ್ಸ್ ಸಂಖ್ಯೆ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>ಟಿಪ್ಪಣಿ: @notes</translation>
    </message>
    <message>
        <source>Ref PO: @poNumber</source>
        <translation>ಉಲ್ಲೇಖ PO: @poNumber</translation>
    </message>
    <message>
        <source>GST @taxRate% | IGST ₹@igst</source>
        <translation>GST @taxRate% | IGST ₹@igst</translation>
    </message>
    <message>
        <source>GST @taxRate% | CGST ₹@cgst + SGST ₹@sgst</source>
        <translation>GST @taxRate% | CGST ₹@cgst + SGST ₹@sgst</translation>
    </message>
    <message>
        <source>Taxable Amount</source>
        <translation>ತೆರಿಗೆಗೆ ಒಳಪಡುವ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>ಸೆಸ್</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>ಒಟ್ಟು ತೆರಿಗೆ</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್ ತಿದ್ದಿ – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್ ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>ಪ್ರಮಾಣ: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>ಒಟ್ಟು: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>ಪೂರೈಕೆದಾರರನ್ನು ಆಯ್ಕೆಮಾಡಿ ಐಟಂಗಳನ್ನು ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್ ತಿದ್ದಿ – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್ ದಾಖಲಿಸಿ</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>ಖರೀದಿ ಬೆಲೆ (GST ಸಹಿತ)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>ಬೆಲೆ (GST ಸಹಿತ)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>ಬೆಲೆ (GST ಇಲ್ಲದೆ)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>ತೆರಿಗೆ ಸಹಿತ ಬೆಲೆ</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>ತೆರಿಗೆ ಸಹಿತ</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>ತೆರಿಗೆ ಇಲ್ಲದೆ</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST ಇಲ್ಲದೆ</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% ತೆರಿಗೆ</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>ತೆರಿಗೆ: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>ಒಟ್ಟು: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>ಅಗತ್ಯವಿರುವ ಎಲ್ಲ ವಿವರಗಳನ್ನು ತುಂಬಿ</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>ಐಟಂ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>ಕಳುಹಿಸಿದ್ದು</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>ಬಂದಿದ್ದು</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್‌ಗಳನ್ನು ರಚಿಸಿ ನಿರ್ವಹಿಸಿ</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>ಹೊಸ PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್ ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್‌ಗಳು ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>ಪೂರೈಕೆದಾರರ ಇನ್‌ವಾಯ್ಸ್ ಮತ್ತು ಖರೀದಿಗಳ ಲೆಕ್ಕ ಇಡಿ</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>ಖರೀದಿ ದಾಖಲಿಸಿ</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್ ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI ಆಗಿ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>ಪೂರೈಕೆದಾರ</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>ಆರ್ಡರ್ ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>ಪೂರೈಕೆದಾರರ ಇನ್‌ವಾಯ್ಸ್ ಸಂಖ್ಯೆ *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>ಪೂರೈಕೆದಾರರ ಇನ್‌ವಾಯ್ಸ್ ಸಂಖ್ಯೆ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್ ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>ತೆರಿಗೆ: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಸಂಖ್ಯೆ *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>ಪೂರೈಕೆದಾರ *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>ಪೂರೈಕೆದಾರರನ್ನು ಹುಡುಕಿ ಆಯ್ಕೆಮಾಡಿ...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>ಬೆಲೆ ನಮೂದು:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>ಐಟಂ ಹುಡುಕಿ ಆಯ್ಕೆಮಾಡಿ...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>ತೆರಿಗೆ %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>ಐಟಂ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>ಪೂರೈಕೆದಾರರನ್ನು ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>ಪೂರೈಕೆದಾರರನ್ನು ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>ಪೂರೈಕೆದಾರರು ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO ಅಪ್‌ಡೇಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>ಪೂರೈಕೆದಾರರ ಹೆಸರು ಅಗತ್ಯ</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>ದಯವಿಟ್ಟು ದಿನಾಂಕ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>ಖರೀದಿ ಡೇಟಾ ಲೋಡ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>ಪೂರೈಕೆದಾರರನ್ನು ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>ಪೂರೈಕೆದಾರರನ್ನು ಸೇರಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>ಪೂರೈಕೆದಾರರನ್ನು ಅಪ್‌ಡೇಟ್ ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>ಪೂರೈಕೆದಾರರನ್ನು ಅಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>ಈ ಪೂರೈಕೆದಾರರಿಗೆ @cnt ಖರೀದಿ ಆರ್ಡರ್‌ಗಳಿವೆ.</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>ಈ ಪೂರೈಕೆದಾರರಿಗೆ @cnt ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿವೆ.</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>ಪೂರೈಕೆದಾರರನ್ನು ತೆಗೆದುಹಾಕಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>ಖರ್ಚು ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>ಖರ್ಚು ದಾಖಲಾಗಿದೆ, ಆದರೆ ಪಟ್ಟಿ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>ಖರ್ಚು ದಾಖಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>ಖರ್ಚು ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ, ಆದರೆ ಪಟ್ಟಿ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>ಖರ್ಚು ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>ಖರ್ಚು ಅಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>ಖರ್ಚು ತೆಗೆದುಹಾಕಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>ವರ್ಗ ಸೇರಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>ವರ್ಗದ ಹೆಸರು ಅಗತ್ಯ</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>ವರ್ಗ ಸೇರಿಸಲಾಗಿದೆ, ಆದರೆ ಪಟ್ಟಿ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್‌ಗೆ ಕ್ರೆಡಿಟ್ ನೋಟ್ ಸಂಖ್ಯೆ ಇರಬಾರದು</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್ @poNumber ಉಳಿಸಲಾಗಿದೆ, ಆದರೆ ಪಟ್ಟಿ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್ @poNumber ಉಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO ಅಪ್‌ಡೇಟ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್ @poNumber ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO ಸ್ಥಿತಿ ಬದಲಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO ಅಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>ಈ ಖರೀದಿ ಆರ್ಡರ್‌ಗೆ @cnt ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿವೆ.</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>ಖರೀದಿ ಆರ್ಡರ್ ತೆಗೆದುಹಾಕಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್ ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್ @piNumber ಉಳಿಸಲಾಗಿದೆ, ಆದರೆ ಪಟ್ಟಿ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್ @piNumber ಉಳಿಸಲಾಗಿದೆ. ಸ್ಟಾಕ್ ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ.</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್ ಅಪ್‌ಡೇಟ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>ಖರೀದಿ ಇನ್‌ವಾಯ್ಸ್ @piNumber ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ. ಸ್ಟಾಕ್ ಸರಿಪಡಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>ಈ ಖರೀದಿ ಆರ್ಡರ್ ಈಗಾಗಲೇ ಬದಲಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>ಈ ದಾಖಲೆ ಈಗ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>ಸಂಬಳ ಸ್ಲಿಪ್: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>ನೌಕರರನ್ನು ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>ನೌಕರರನ್ನು ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>ನೌಕರರ ಕೋಡ್ *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>ಹೆಸರು *</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>ಹುದ್ದೆ</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>ವಿಭಾಗ</translation>
    </message>
    <message>
        <source>Monthly Salary *</source>
        <translation>ಮಾಸಿಕ ಸಂಬಳ *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>ಸೇರಿದ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>ಬ್ಯಾಂಕ್ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>ಖಾತೆ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>IFSC Code</source>
        <translation>IFSC ಕೋಡ್</translation>
    </message>
    <message>
        <source>Active Employee</source>
        <translation>ಸಕ್ರಿಯ ನೌಕರ</translation>
    </message>
    <message>
        <source>Add Salary</source>
        <translation>ಸಂಬಳ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>ಸಂಬಳ ದಾಖಲೆ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>ಸಂಬಳ ದಾಖಲೆ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>ನೌಕರ *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>ನೌಕರರನ್ನು ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>ಸಂಬಳದ ತಿಂಗಳು (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>ಪಾವತಿ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>ಮೂಲ ಸಂಬಳ *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>ಭತ್ಯೆಗಳು</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>ಕಡಿತಗಳು</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>ಪಾವತಿ ರೆಫರೆನ್ಸ್</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ಟಿಪ್ಪಣಿಗಳು</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>ಸಂಬಳ ಸ್ಲಿಪ್ PDF ನೋಡಿ</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>ನೌಕರರನ್ನು ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>@employee ಅವರನ್ನು ಅಳಿಸಬೇಕೆ?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>ಸಂಬಳ ದಾಖಲೆ ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>@formattedSalaryMonth ರ ಸಂಬಳ ದಾಖಲೆ ಅಳಿಸಬೇಕೆ?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>ನೌಕರರು, ಸಂಬಳ ದಾಖಲೆಗಳು ಮತ್ತು ಸಂಬಳ ಸ್ಲಿಪ್ PDF ನಿರ್ವಹಿಸಿ</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>ನೌಕರ</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>ಸಂಬಳ</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>ನೌಕರರು</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>ಮಾಸಿಕ ಸಂಬಳ ವೆಚ್ಚ</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>ಈ ತಿಂಗಳು ಕೊಟ್ಟದ್ದು</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>ಸಂಬಳ ದಾಖಲೆಗಳು</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>ಸಂಬಳದ ಡೇಟಾ ಲೋಡ್ ಆಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>ನೌಕರರನ್ನು ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>ಯಾವ ನೌಕರರೂ ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>ಸಂಬಳ ದಾಖಲೆಗಳನ್ನು ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>ಯಾವ ಸಂಬಳ ದಾಖಲೆಯೂ ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ಹಂಚಿಕೊಳ್ಳಿ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ಸಾಮಾನ್ಯ</translation>
    </message>
    <message>
        <source>Unknown Employee</source>
        <translation>ಅಪರಿಚಿತ ನೌಕರ</translation>
    </message>
    <message>
        <source>Failed to load payroll data: @e</source>
        <translation>ಸಂಬಳದ ಡೇಟಾ ಲೋಡ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>ನೌಕರರ ಕೋಡ್, ಹೆಸರು ಮತ್ತು ಸಂಬಳ ಅಗತ್ಯ</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>ನೌಕರ, ಸಂಬಳದ ತಿಂಗಳು ಮತ್ತು ಸಂಬಳದ ಮೊತ್ತ ಅಗತ್ಯ</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>ನೌಕರರನ್ನು ಸೇರಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>ನೌಕರರನ್ನು ಸೇರಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>ಈ ನೌಕರ ಈಗ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>ನೌಕರರನ್ನು ಅಪ್‌ಡೇಟ್ ಮಾಡಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>ನೌಕರರನ್ನು ಅಪ್‌ಡೇಟ್ ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>ಈ ನೌಕರರಿಗೆ @count ಸಂಬಳ ದಾಖಲೆಗಳಿವೆ.</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>ನೌಕರರನ್ನು ಅಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>ನೌಕರರನ್ನು ಅಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>ಈ ಸಂಬಳ ದಾಖಲೆ ಈಗ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>ಸಂಬಳ ದಾಖಲೆ ಉಳಿಸಲಾಗಲಿಲ್ಲ. ಈ ತಿಂಗಳ ದಾಖಲೆ ಈಗಾಗಲೇ ಇದೆಯೇ ನೋಡಿ.</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>ಸಂಬಳ ದಾಖಲೆ ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>ಸಂಬಳ ದಾಖಲೆ ಸೇರಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>ಸಂಬಳ ದಾಖಲೆ ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>ಸಂಬಳ ದಾಖಲೆ ಅಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>ಸಂಬಳ ದಾಖಲೆ ಅಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>ನೌಕರರ ದಾಖಲೆ ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>ಮೊದಲು ಒಬ್ಬ ನೌಕರರನ್ನು ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>ನಿವ್ವಳ ಸಂಬಳ: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>ನಗದು</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>ಬ್ಯಾಂಕ್</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>ಕಾರ್ಡ್</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ಚೆಕ್</translation>
    </message>
    <message>
        <source>Failed to share PDF: @e</source>
        <translation>PDF ಹಂಚಿಕೊಳ್ಳಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ಫೈಲ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>ಸಾಲು @line: ಪಠ್ಯ ಸರಿಯಾದ UTF-8 ಅಲ್ಲ</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>ಈ ಫೈಲ್ ಪ್ರಕಾರ ನಡೆಯುವುದಿಲ್ಲ: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>ಸಾಲು @line, ಕಾಲಮ್ @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>ತಪ್ಪಾದ ಬ್ರಿಡ್ಜ್ ಫೈಲ್: ಮೇಲೆ ಒಂದು ಆಬ್ಜೆಕ್ಟ್ ಇರಬೇಕು.</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>ಸಾಲು @line: ಉದ್ಧರಣ ಇರುವ ಸೆಲ್ ಮುಚ್ಚಿಲ್ಲ</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>ಎಲ್ಲಾ ಸ್ಥಿತಿಗಳು</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted ಹೊಸದು, @updated ಅಪ್‌ಡೇಟ್, @duplicates ನಕಲು, @skipped ಬಿಟ್ಟವು</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>ಐಟಂ &quot;@name&quot; ಅನ್ನು ಕೈಯಿಂದ ಮ್ಯಾಪ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>ಐಟಂ ಅನ್ನು ಕೈಯಿಂದ ಮ್ಯಾಪ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>ಐಟಂ ಹೆಸರು ಅಗತ್ಯ</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚು ಇರಬೇಕು</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>ಯೂನಿಟ್ ಬೆಲೆ ಮೈನಸ್ ಆಗಬಾರದು</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>ಇದಕ್ಕೆ ಈಗಾಗಲೇ ಇನ್‌ವಾಯ್ಸ್ ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಆದ ಆರ್ಡರ್‌ಗಳು ಪಟ್ಟಿಯಲ್ಲೇ ಇರುತ್ತವೆ, ಮತ್ತೆ ಇಂಪೋರ್ಟ್ ಮಾಡಿದರೆ ನಕಲು ಪತ್ತೆಯಾಗುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>ಮೊದಲು ಗ್ರಾಹಕರನ್ನು ಮ್ಯಾಪ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>ಮೊದಲು ಎಲ್ಲಾ ಐಟಂಗಳನ್ನು ಮ್ಯಾಪ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>ಮ್ಯಾಪ್ ಮಾಡಿದ ಐಟಂ ಕ್ಯಾಟಲಾಗ್‌ನಲ್ಲಿ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>ಈ ಇಂಪೋರ್ಟ್ ಆರ್ಡರ್ ಈಗ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>ಸ್ಟಾಕ್: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created ಇನ್‌ವಾಯ್ಸ್‌ಗಳು ಆದವು</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್‌ಗೆ ಸಿದ್ಧವಾದ ಆರ್ಡರ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales ಆರ್ಡರ್‌ಗಳನ್ನು ನಿಮ್ಮ ಗ್ರಾಹಕರು ಮತ್ತು ಐಟಂಗಳಿಗೆ ಹೊಂದಿಸಿ, ನಂತರ ಇನ್‌ವಾಯ್ಸ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>ರಿಫ್ರೆಶ್</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>ಫೈಲ್ ಇಂಪೋರ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>ಸಿದ್ಧ ಆರ್ಡರ್‌ಗಳಿಗೆ ಇನ್‌ವಾಯ್ಸ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>ಆರ್ಡರ್ ಅಥವಾ ಗ್ರಾಹಕರನ್ನು ಹುಡುಕಿ</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; ಅನ್ನು ಈ ಇಂಪೋರ್ಟ್ ಆರ್ಡರ್‌ನಿಂದ ತೆಗೆದುಹಾಕಿ.</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; ಅನ್ನು ಪರಿಶೀಲನಾ ಪಟ್ಟಿಯಿಂದ ತೆಗೆದುಹಾಕಿ. zub_sales ನ ಮೂಲ ಆರ್ಡರ್ ಬದಲಾಗುವುದಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>ಸೇಲ್ಸ್ ಆರ್ಡರ್‌ಗಳನ್ನು ಇಂಪೋರ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>ಆರ್ಡರ್ ಫೈಲ್‌ಗಳು (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>ಇಂಪೋರ್ಟ್ ಆರ್ಡರ್ ತೆಗೆಯಬೇಕೇ?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>ಐಟಂ ತೆಗೆಯಬೇಕೇ?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>ಇಂಪೋರ್ಟ್ ಐಟಂ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>ಇಂಪೋರ್ಟ್ ಐಟಂ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB ಐಟಂಗೆ ಮ್ಯಾಪ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>ಇಂಪೋರ್ಟ್ ಐಟಂ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>ಯೂನಿಟ್ ಬೆಲೆ</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>ಐಟಂಗೆ ಮ್ಯಾಪ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>ಐಟಂ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>ಐಟಂ ತೆಗೆದುಹಾಕಿ</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>ಆರ್ಡರ್ ದಿನಾಂಕ: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>ಗ್ರಾಹಕ:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>ಮ್ಯಾಪ್ ಮಾಡಲು ಗ್ರಾಹಕರನ್ನು ಆರಿಸಿ</translation>
    </message>
    <message>
        <source>Subtotal: @money</source>
        <translation>ಉಪಮೊತ್ತ: @money</translation>
    </message>
    <message>
        <source>GST: @money</source>
        <translation>GST: @money</translation>
    </message>
    <message>
        <source>Source Total: @money</source>
        <translation>ಮೂಲ ಒಟ್ಟು: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>ಫೈಲ್: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>ಮತ್ತೆ ಪರಿಶೀಲಿಸಿ</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>ಮರಳಿ ತನ್ನಿ</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>ನಿರ್ಲಕ್ಷಿಸಿ</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>ಇನ್ನೂ ಇಂಪೋರ್ಟ್ ಮಾಡಿದ ಸೇಲ್ಸ್ ಆರ್ಡರ್‌ಗಳಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales ನಿಂದ ತೆಗೆದ JSON, Excel ಅಥವಾ CSV ಫೈಲ್ ತರಲು ಫೈಲ್ ಇಂಪೋರ್ಟ್ ಮಾಡಿ ಒತ್ತಿ.</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>ಐಟಂಗೆ ಹೆಸರಿಲ್ಲ</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— ಮ್ಯಾಪ್ ಆಗಿಲ್ಲ —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>ಮ್ಯಾಪಿಂಗ್ ಉಳಿಸಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>ಇಂಪೋರ್ಟ್ ಆರ್ಡರ್‌ಗಳನ್ನು ಲೋಡ್ ಮಾಡಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>ಆರ್ಡರ್ ಅಪ್‌ಡೇಟ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>ಆರ್ಡರ್ ತೆಗೆಯಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>ಫೈಲ್‌ನಲ್ಲಿ ಯಾವುದೇ ಆರ್ಡರ್ ಸಿಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>ಆರ್ಡರ್ ಸಂಖ್ಯೆ ಇಲ್ಲದ್ದರಿಂದ ಆರ್ಡರ್ ಬಿಡಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>ಪರಿಶೀಲನೆ ಬಾಕಿ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>ಸಿದ್ಧ</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>ನಿರ್ಲಕ್ಷಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>ನಕಲು</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/ಯೂನಿಟ್</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices ಇನ್‌ವಾಯ್ಸ್‌ಗಳು ಇಲ್ಲಿಗೆ ರಫ್ತಾದವು:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items ಲೈನ್ ಐಟಂ@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>GST ವಿಧಿಸಿದ ಬಿಲ್ ಬಿಲ್ ಆಫ್ ಸಪ್ಲೈ ಆಗಲಾರದು</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>ಸ್ವೀಕೃತಿ ದಿನಾಂಕ (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>ಸ್ವೀಕೃತಿ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>ಎಲ್ಲಾ ಗ್ರಾಹಕರು</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>ಅನ್ವಯ</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>ಏರಿಕೆ ಕ್ರಮ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ಬಾಕಿ</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>ಬಾಕಿ ಮೊತ್ತ: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>ಬಿಲ್ ಪಡೆಯುವವರು</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>ಕ್ರೆಡಿಟ್ ನೋಟ್</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" ರದ್ದುಮಾಡಬೇಕೇ? ಇದು ದಾಖಲೆಯಲ್ಲಿ ಇರುತ್ತದೆ, ಆದರೆ ರದ್ದಾಗಿದೆ ಎಂದು ಗುರುತಿಸಲಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ರದ್ದುಮಾಡಿ</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>ಸೆಸ್: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>ಚಲನ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ತೆರವುಗೊಳಿಸಿ</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>ದಿನಾಂಕ ಫಿಲ್ಟರ್ ತೆಗೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency ವಸೂಲಿ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>ಅನುಸರಣೆ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>ದರಗಳನ್ನು ತರಲು ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" ಅನ್ನು ಮಾರಾಟ ಇನ್‌ವಾಯ್ಸ್ ಆಗಿ ಬದಲಿಸಬೇಕೇ?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>ಈ @typeLabel ಅನ್ನು ಮಾರಾಟ ಇನ್‌ವಾಯ್ಸ್ ಆಗಿ ಬದಲಿಸಬೇಕೇ?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಆಗಿ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>ಮಾರಾಟ ಇನ್‌ವಾಯ್ಸ್ ಆಗಿ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>ಕ್ರೆಡಿಟ್ ನೋಟ್ ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>ಡೆಬಿಟ್ ನೋಟ್ ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>ಡೆಲಿವರಿ ಚಲನ್ ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>ದಾಖಲೆ ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>ಅಂದಾಜು ಪಟ್ಟಿ ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>ಹೊಸದು ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>ಪ್ರೊಫಾರ್ಮಾ ಇನ್‌ವಾಯ್ಸ್ ರಚಿಸಿ</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>ಜಮೆ</translation>
    </message>
    <message>
        <source>Credit: ₹@credit</source>
        <translation>ಜಮೆ: ₹@credit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>ಖರ್ಚು</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>ಖರ್ಚು: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" ಅಳಿಸಬೇಕೇ? ಸ್ಟಾಕ್ ಮರಳುತ್ತದೆ, ಪಾವತಿಗಳು ತೆಗೆಯಲ್ಪಡುತ್ತವೆ. ಇದನ್ನು ಹಿಂಪಡೆಯಲಾಗದು.</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" ಅಳಿಸಬೇಕೇ? ಇದನ್ನು ಹಿಂಪಡೆಯಲಾಗದು.</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>ಇಳಿಕೆ ಕ್ರಮ</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>ಎಲ್ಲಿಂದ ಕಳುಹಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>ದೂರ (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ದಾಖಲೆ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ದಾಖಲೆಗಳು</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>ಕರಡು #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>ಬಾಕಿ </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>ಕೊನೆಯ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>ಇ-ಇನ್‌ವಾಯ್ಸ್</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>ಇ-ಇನ್‌ವಾಯ್ಸ್ ಸ್ಥಿತಿ</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>ಇ-ವೇ</translation>
    </message>
    <message>
        <source>E-way Bill</source>
        <translation>ಇ-ವೇ ಬಿಲ್</translation>
    </message>
    <message>
        <source>E-way Bill No</source>
        <translation>ಇ-ವೇ ಬಿಲ್ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್‌ಗಳನ್ನು ರಫ್ತು ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel ಫೈಲ್ ರಚಿಸಲಾಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>From</source>
        <translation>ಇಂದ</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>GST Compliance</source>
        <translation>GST ಅನುಸರಣೆ</translation>
    </message>
    <message>
        <source>GST: @gstRate%</source>
        <translation>GST: @gstRate%</translation>
    </message>
    <message>
        <source>GSTIN: @value</source>
        <translation>GSTIN: @value</translation>
    </message>
    <message>
        <source>Goods delivery document</source>
        <translation>ಸರಕು ವಿತರಣೆ ದಾಖಲೆ</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಪರಿಶೀಲನೆ</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಐಟಂಗಳು</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>ಐಟಂ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>ಸಕ್ರಿಯವಾಗಿರಿಸಿ</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>ಐಟಂಗಳು</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್, ಪ್ರೊಫಾರ್ಮಾ, ಡೆಲಿವರಿ ಚಲನ್ ಎಲ್ಲವೂ ಒಂದೇ ಕಡೆ</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>ನಿಮ್ಮ @title ನಿರ್ವಹಿಸಿ</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>ಪಾವತಿಯಾಗಿದೆ ಎಂದು ಗುರುತಿಸಿ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ಹೆಸರು</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ಹೊಸದು</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>ಹೊಸ @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>@title ಯಾವುದೂ ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>ಅವಧಿ ದಿನಾಂಕ ಹೊಂದಿಸಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset ಗೆ ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>ಇನ್ನೂ ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>ಫಿಲ್ಟರ್‌ಗೆ ಹೊಂದುವ ಇನ್‌ವಾಯ್ಸ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" ಗೆ ಫಲಿತಾಂಶಗಳಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>ಯಾವುದೇ ವ್ಯವಹಾರ ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>ವಿಧಿಸಿಲ್ಲ (GSTIN ಇಲ್ಲ)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>ಹೊಂದಿಸಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>ಆರ್ಡರ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>ಮೂಲ ಇನ್‌ವಾಯ್ಸ್</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>ಬಾಕಿ</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>ಪಾವತಿಸಿದ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>ಭಾಗಶಃ</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>ಪಾವತಿ ಮೊತ್ತ ಸೊನ್ನೆಗಿಂತ ಹೆಚ್ಚಿರಬೇಕು</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>ಪಾವತಿಗಳು ತೆರೆದ ಇನ್‌ವಾಯ್ಸ್ ಮತ್ತು ಡೆಬಿಟ್ ನೋಟ್‌ಗಳಲ್ಲಿ ಮಾತ್ರ ದಾಖಲಾಗುತ್ತವೆ</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>ಸರಿಯಾದ ಸಂಖ್ಯೆ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>ದಿನಾಂಕವನ್ನು YYYY-MM-DD ಆಗಿ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>ಪ್ರಾಥಮಿಕ ಮಾರಾಟ ಬಿಲ್</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>ಮುದ್ರಿಸಿ / PDF ಡೌನ್‌ಲೋಡ್</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>ಪ್ರೊಫಾರ್ಮಾ</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>ಪ್ರೊಫಾರ್ಮಾ ಇನ್‌ವಾಯ್ಸ್</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>ಪ್ರೊಫಾರ್ಮಾ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>ಪ್ರಮಾಣ: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>ಪ್ರಮಾಣ: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel ಕಾರಣ</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>ಉಲ್ಲೇಖ</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>ನೋಂದಣಿ</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>ನೋಂದಣಿ ಪ್ರಕಾರ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ಮರುಹೊಂದಿಸಿ</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>ರಿವರ್ಸ್ ಚಾರ್ಜ್ (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>ನೀವು ಮಾಡಿದ ಎಲ್ಲಾ ಇನ್‌ವಾಯ್ಸ್‌ಗಳನ್ನು ನೋಡಿ ಮತ್ತು ನಿರ್ವಹಿಸಿ</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>ಮಾರಾಟ ದಾಖಲೆಗಳು</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>ಮಾರಾಟ ಇನ್‌ವಾಯ್ಸ್</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>ಮಾರಾಟ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಸಂಖ್ಯೆ ಅಥವಾ ಗ್ರಾಹಕರಿಂದ ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>ಸಂಖ್ಯೆ ಅಥವಾ ಗ್ರಾಹಕರಿಂದ ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>ಉತ್ಪನ್ನ/ಸೇವೆ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>ಗ್ರಾಹಕರಿಗೆ ಕಳುಹಿಸಿ</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>ಅವಧಿ ಹೊಂದಿಸಿ</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>ಎಲ್ಲಿಗೆ ಕಳುಹಿಸಬೇಕು</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>ಸಹಿ ಮಾಡಿದ QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field ಪ್ರಕಾರ ಕ್ರಮ</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>ಕ್ರಮ: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>ಸಾಮಾನ್ಯ ತೆರಿಗೆ ಇನ್‌ವಾಯ್ಸ್</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>ಉಪ ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>ಸಾರಾಂಶ</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>ಪೂರೈಕೆ</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>ಪೂರೈಕೆ ಕಾರಣ</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>ತೆರಿಗೆಗೆ ಒಳಪಟ್ಟದ್ದು: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>ಪಾವತಿ ಈ ಗ್ರಾಹಕರ ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿಗೆ ಜಮೆಯಾಯಿತು</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>ಪಾವತಿಗಳನ್ನು ಓದಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>ಈ ದಾಖಲೆ ಈಗಾಗಲೇ ರದ್ದಾಗಿದೆ</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>ಗೆ: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>ಒಟ್ಟು </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>ಒಟ್ಟು ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>ಒಟ್ಟು ಬಿಲ್</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>ಒಟ್ಟು ಐಟಂಗಳು</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>ಒಟ್ಟು ಬಂದದ್ದು</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>ಒಟ್ಟು ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>ಒಟ್ಟು: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>ಒಟ್ಟು: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>ಎಲ್ಲಾ ಇನ್‌ವಾಯ್ಸ್ ಮತ್ತು ಪಾವತಿಗಳನ್ನು ಗಮನಿಸಿ</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>ಸಾಗಣೆ ವಿಧಾನ</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>ಸಾಗಣೆದಾರರ GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>ಸಾಗಣೆದಾರರ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ಪ್ರಕಾರ</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>ಪಾವತಿಯಾಗದ</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>ಮಾನ್ಯ: @toIso8601String ವರೆಗೆ</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>ವಾಹನ</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>ವಾಹನ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF ನೋಡಿ</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• ಹೊಸ ಮಾರಾಟ ಇನ್‌ವಾಯ್ಸ್ ರಚನೆಯಾಗುತ್ತದೆ</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• ಹೊಸ ಮಾರಾಟ ಇನ್‌ವಾಯ್ಸ್ ರಚನೆಯಾಗುತ್ತದೆ</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• ಮೂಲ @typeLabel ಬದಲಾಗಿದೆ ಎಂದು ಗುರುತಿಸಲಾಗುತ್ತದೆ</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• ಸ್ಟಾಕ್ ಕಡಿಮೆಯಾಗುತ್ತದೆ</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• ಎಲ್ಲಾ ಐಟಂಗಳ ಸ್ಟಾಕ್ ಕಡಿಮೆಯಾಗುತ್ತದೆ</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• ಈ @typeLabel ಬದಲಾಗಿದೆ ಎಂದು ಗುರುತಿಸಲಾಗುತ್ತದೆ</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>ಇತ್ತೀಚಿನ 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>ಇತ್ತೀಚಿನ 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>ಪ್ರಾರಂಭಿಸಲು ಮೊದಲ ಗ್ರಾಹಕರನ್ನು ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>ಬಂದ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>ಬಾಕಿ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>ಗ್ರಾಹಕರ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" ಅಳಿಸಬೇಕೇ? ಇದನ್ನು ಹಿಂಪಡೆಯಲಾಗದು.</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>ಗ್ರಾಹಕರನ್ನು ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಇತಿಹಾಸ</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>ವ್ಯಾಪಾರ ಸಂಪರ್ಕ ಮತ್ತು ಬಿಲ್ ವಿವರಗಳನ್ನು ನಿರ್ವಹಿಸಿ</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>ಇನ್ನೂ ಗ್ರಾಹಕರಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>ಇನ್ನೂ ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>ಯಾವುದೇ ಪಾವತಿ ದಾಖಲಾಗಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>ಪಾವತಿ ಇತಿಹಾಸ</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>ಪಾವತಿ ವಿಧಾನ</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>ಗ್ರಾಹಕರ ಪಾವತಿ ದಾಖಲಿಸಿ</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>ಪಾವತಿ ದಾಖಲಿಸಿ</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>ಉಲ್ಲೇಖ / ಟಿಪ್ಪಣಿ (ಐಚ್ಛಿಕ)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>ಹೆಸರು, GSTIN, ಫೋನ್ ಅಥವಾ ಇಮೇಲ್‌ನಿಂದ ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>ಪಾವತಿ ಮೊದಲು ಹಳೆಯ ಬಾಕಿ ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿಗೆ ಜಮೆಯಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>ಒಟ್ಟು ಬಿಲ್</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>ಒಟ್ಟು ಪಾವತಿ</translation>
    </message>
    <message>
        <source> items</source>
        <translation> ಐಟಂಗಳು</translation>
    </message>
    <message>
        <source> left</source>
        <translation> ಉಳಿದಿದೆ</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value ಇನ್ನಷ್ಟು</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value ಇನ್ನಷ್ಟು ಐಟಂಗಳು</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value ಇನ್ನಷ್ಟು ಬಾಕಿ</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1 ಐಟಂನ ಸ್ಟಾಕ್ ಕಡಿಮೆ ಇದೆ</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count ಪಾರ್ಟಿಗಳು</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices ಬಿಲ್‌ಗಳ ಗಡುವು ಮೀರಿದೆ</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items ಐಟಂಗಳನ್ನು ಗಮನಿಸಿ</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@low ಐಟಂಗಳ ಸ್ಟಾಕ್ ಕಡಿಮೆ ಇದೆ</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low ಕಡಿಮೆ ಇವೆ</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock ಸ್ಟಾಕ್ ಖಾಲಿ</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency ವೆಚ್ಚ</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid ಬಿಲ್‌ಗಳು@value ಬಾಕಿ</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid ಬಾಕಿ · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>ಐಟಂ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>ಸ್ಟಾಕ್ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>ಸರಬರಾಜುದಾರ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>ಸ್ಟಾಕ್ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>ಎಚ್ಚರಿಕೆಗಳು ಮತ್ತು ಸೂಚನೆಗಳು</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>ಇಲ್ಲಿಯವರೆಗೆ</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>ಎಲ್ಲಾ ಬಿಲ್‌ಗಳು ಪಾವತಿಯಾಗಿವೆ</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>ಎಲ್ಲಾ ಸರಬರಾಜುದಾರರು</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B ಬಿಲ್‌ಗಳು</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>ಕ್ಯಾಟಲಾಗ್ ಐಟಂಗಳು</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>ವಸೂಲಿ</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>ಪ್ರಾರಂಭಿಸಲು ಮೊದಲ ಬಿಲ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Credit Note Adjustment</source>
        <translation>ಕ್ರೆಡಿಟ್ ನೋಟ್ ಹೊಂದಾಣಿಕೆ</translation>
    </message>
    <message>
        <source>Credit Notes Count</source>
        <translation>ಕ್ರೆಡಿಟ್ ನೋಟ್‌ಗಳ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>Current inventory position across your catalogue</source>
        <translation>ನಿಮ್ಮ ಕ್ಯಾಟಲಾಗ್‌ನ ಪ್ರಸ್ತುತ ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ದೋಷ</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>ಎಲ್ಲವೂ ಪಾವತಿಯಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>ವೆಚ್ಚ ಅನುಪಾತ</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>ಆಡಿಟ್ ಲಾಗ್‌ಗಳು ಲೋಡ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>ನಿಮ್ಮ ವ್ಯಾಪಾರದ ಹಣಕಾಸು ನೋಟ</translation>
    </message>
    <message>
        <source>GSTR-1</source>
        <translation>GSTR-1</translation>
    </message>
    <message>
        <source>GSTR-1 Summary</source>
        <translation>GSTR-1 ಸಾರಾಂಶ</translation>
    </message>
    <message>
        <source>GSTR-1, GSTR-3B &amp; Annual Returns</source>
        <translation>GSTR-1, GSTR-3B ಮತ್ತು ವಾರ್ಷಿಕ ರಿಟರ್ನ್‌ಗಳು</translation>
    </message>
    <message>
        <source>GSTR-3B</source>
        <translation>GSTR-3B</translation>
    </message>
    <message>
        <source>GSTR-3B Summary</source>
        <translation>GSTR-3B ಸಾರಾಂಶ</translation>
    </message>
    <message>
        <source>GSTR-9 (Annual)</source>
        <translation>GSTR-9 (ವಾರ್ಷಿಕ)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 ವಾರ್ಷಿಕ ರಿಟರ್ನ್ (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>ಒಟ್ಟು ಮಾರ್ಜಿನ್</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>ಒಟ್ಟು ಲಾಭ</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>ಸಾಕಷ್ಟಿದೆ</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>ನಮಸ್ಕಾರ, @name 👋</translation>
    </message>
    <message>
        <source>ITC CGST</source>
        <translation>ITC CGST</translation>
    </message>
    <message>
        <source>ITC Cess</source>
        <translation>ITC ಸೆಸ್</translation>
    </message>
    <message>
        <source>ITC IGST</source>
        <translation>ITC IGST</translation>
    </message>
    <message>
        <source>ITC SGST</source>
        <translation>ITC SGST</translation>
    </message>
    <message>
        <source>ITEM</source>
        <translation>ಐಟಂ</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>ಕ್ಯಾಟಲಾಗ್‌ನಲ್ಲಿ</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>ಇನ್‌ಪುಟ್ ತೆರಿಗೆ ಕ್ರೆಡಿಟ್</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>ಐಟಂ ಸ್ಟಾಕ್ ವಿವರ</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>ಕಳೆದ 7 ದಿನಗಳ ದಿನದ ಮಾರಾಟ</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>ಕಳೆಯಿರಿ: ಸರಕಿನ ವೆಚ್ಚ (ಖರೀದಿ)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>ಕಳೆಯಿರಿ: ನಿರ್ವಹಣಾ ವೆಚ್ಚಗಳು</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>ಕಡಿಮೆ ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>ಕಡಿಮೆ ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>ವಸೂಲಿ ಬಾಕಿ</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>ತಿಂಗಳು</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>ನಿವ್ವಳ ಮಾರ್ಜಿನ್</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>ನಿವ್ವಳ ಲಾಭ / (ನಷ್ಟ)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>ಪಾವತಿಸಬೇಕಾದ ನಿವ್ವಳ ತೆರಿಗೆ</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>ಹೊಸ ಪಾರ್ಟಿ</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>ಹೊಸ ಸರಬರಾಜುದಾರ</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>ಯಾವುದೇ ಆಡಿಟ್ ಲಾಗ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>ಕ್ಯಾಟಲಾಗ್‌ನಲ್ಲಿ ಇನ್ನೂ ಐಟಂಗಳಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>ಯಾವುದೇ ಡೇಟಾ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>ಏನೂ ಬಾಕಿ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>ಸ್ಟಾಕ್ ಖಾಲಿ</translation>
    </message>
    <message>
        <source>Output CGST</source>
        <translation>ಔಟ್‌ಪುಟ್ CGST</translation>
    </message>
    <message>
        <source>Output Cess</source>
        <translation>ಔಟ್‌ಪುಟ್ ಸೆಸ್</translation>
    </message>
    <message>
        <source>Output IGST</source>
        <translation>ಔಟ್‌ಪುಟ್ IGST</translation>
    </message>
    <message>
        <source>Output SGST</source>
        <translation>ಔಟ್‌ಪುಟ್ SGST</translation>
    </message>
    <message>
        <source>Outward Taxable</source>
        <translation>ಮಾರಾಟದ ತೆರಿಗೆಯೋಗ್ಯ</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>ಗಡುವು ಮೀರಿದೆ</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>ಲಾಭ-ನಷ್ಟ ವಿವರ</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>ಲಾಭ-ನಷ್ಟ ಪಟ್ಟಿ</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>ಲಾಭ-ನಷ್ಟ</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>ಮರುಆರ್ಡರ್</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>ಇತ್ತೀಚಿನ ಬಿಲ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>ಬಂದ ಸ್ಟಾಕ್ ದಾಖಲಿಸಿ</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>ಆದಾಯ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ಸ್ಥಿತಿ</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>ಮಾರಾಟದ ಸ್ಥಿತಿ</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>ಮಾರಾಟದ ಆದಾಯ</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>ತಿಂಗಳು ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items ರಲ್ಲಿ @visible ತೋರಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>ಸ್ಟಾಕ್ ಇತಿಹಾಸ</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>ಸ್ಟಾಕ್ ಸ್ಥಿತಿ</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>ಸ್ಟಾಕ್ ಮೌಲ್ಯ</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>ಸಿಸ್ಟಮ್ ಚಟುವಟಿಕೆ ಮತ್ತು ಬದಲಾವಣೆ ಇತಿಹಾಸ</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>ಈ ತಿಂಗಳು</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>ವಸೂಲಿ ಬಾಕಿ</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>ತೆರಿಗೆ ದರವಾರು ವಿವರ</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>ತೆರಿಗೆಯೋಗ್ಯ: ₹@value | ತೆರಿಗೆ: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>ವಸೂಲಿ ಬಾಕಿ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>ಇಂದು</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>ಒಟ್ಟು ITC ಕ್ಲೈಮ್</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>ಒಟ್ಟು ಬಿಲ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>ಒಟ್ಟು ಆದಾಯ</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>ಒಟ್ಟು ಸಂಗ್ರಹಿಸಿದ ತೆರಿಗೆ</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>ಒಟ್ಟು ಪಾವತಿಸಿದ ತೆರಿಗೆ</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>ಒಟ್ಟು ತೆರಿಗೆಯೋಗ್ಯ ಮೌಲ್ಯ</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>ಒಟ್ಟು ವಹಿವಾಟು</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>ಒಟ್ಟು ಸಕ್ರಿಯ</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>ಪ್ರವೃತ್ತಿ</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>ಸ್ಟಾಕ್‌ನಲ್ಲಿ ಯೂನಿಟ್‌ಗಳು</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>ಬಳಕೆದಾರ #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>ಎಲ್ಲಾ ನೋಡಿ</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>ಎಲ್ಲಾ ನೋಡಿ</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>ಕ್ಯಾಟಲಾಗ್ ನೋಡಿ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>ವಾರ</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>ಮತ್ತೆ ಸ್ವಾಗತ, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>ಒಂದು ನೋಟದಲ್ಲಿ ನಿಮ್ಮ ವ್ಯಾಪಾರ</translation>
    </message>
    <message>
        <source>there</source>
        <translation>ಗೆಳೆಯ</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count ಬಿಲ್‌ಗಳು</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>ಈ ಹೆಸರಿನ ವರ್ಗ ಈಗಾಗಲೇ ಇದೆ</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>ಇದೇ ಹೆಸರು ಮತ್ತು ಫೋನ್‌ನ ಸರಬರಾಜುದಾರ ಈಗಾಗಲೇ ಇದ್ದಾರೆ.</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>ಖರ್ಚು ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>ಸ್ಟಾಕ್ IN ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>ನಿಮ್ಮ ಪಟ್ಟಿಗೆ ಸರಕು ಅಥವಾ ಸೇವೆಗಳನ್ನು ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>ಮೊತ್ತ *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; ಹೆಸರಿನ ಐಟಂ ಈಗಾಗಲೇ ಇದೆ.</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>ಬ್ಯಾಂಕ್</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>ಬ್ಯಾಂಕ್ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>ಮೂಲ ಬೆಲೆ / ಯೂನಿಟ್</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>ಮೂಲ ವೆಚ್ಚ</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>ಶಾಖೆಯ ಹೆಸರು</translation>
    </message>
    <message>
        <source>CESS %</source>
        <translation>CESS %</translation>
    </message>
    <message>
        <source>CESS Rate (%)</source>
        <translation>CESS ದರ (%)</translation>
    </message>
    <message>
        <source>CESS rate</source>
        <translation>CESS ದರ</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>ಕಾರ್ಡ್</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>ವರ್ಗಗಳು</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ವರ್ಗ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ದೃಢೀಕರಿಸಿ</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>ತೆರಿಗೆ ಸಹಿತ ವೆಚ್ಚ</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>ಪ್ರಸ್ತುತ ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>ಐಟಂ ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>ಸರಬರಾಜುದಾರರನ್ನು ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; ಅಳಿಸಬೇಕೇ? ಇದನ್ನು ಹಿಂಪಡೆಯಲಾಗದು.</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>ಸರಬರಾಜುದಾರ &quot;@name&quot; ಅಳಿಸಬೇಕೇ? ಇದನ್ನು ಹಿಂಪಡೆಯಲಾಗದು.</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>ವಿವರಣೆ *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>ವಿವರಣೆ ಮತ್ತು ಮೊತ್ತ ಅಗತ್ಯ</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>ಖರ್ಚು ತಿದ್ದಿ</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>ಐಟಂ ತಿದ್ದಿ</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>ಸರಬರಾಜುದಾರರನ್ನು ತಿದ್ದಿ</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>ದೋಷ: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST ಇಲ್ಲದೆ (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>ಖರ್ಚಿನ ವರ್ಗಗಳು</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>GST Rate</source>
        <translation>GST ದರ</translation>
    </message>
    <message>
        <source>GST Rate (%)</source>
        <translation>GST ದರ (%)</translation>
    </message>
    <message>
        <source>GST rate</source>
        <translation>GST ದರ</translation>
    </message>
    <message>
        <source>GST: ₹@gstAmount</source>
        <translation>GST: ₹@gstAmount</translation>
    </message>
    <message>
        <source>HSN/SAC</source>
        <translation>HSN/SAC</translation>
    </message>
    <message>
        <source>HSN/SAC Code</source>
        <translation>HSN/SAC ಕೋಡ್</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value</source>
        <translation>HSN: @hsnSacCode • ₹ @sellingPrice • @gstRate% GST@value</translation>
    </message>
    <message>
        <source>ITEM NAME</source>
        <translation>ಐಟಂ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST ಸಹಿತ (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>ಸ್ಟಾಕ್ ಇತಿಹಾಸ</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್‌ನಲ್ಲಿ ಮಾರಾಟ</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಸಂ.</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>ಇತರ ಐಟಂಗಳ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು ಇಲ್ಲಿ ಕಾಣುವುದಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>ಈ ಐಟಂ ಇರುವ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>ಐಟಂ ಪಟ್ಟಿ</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>ಐಟಂ ಇನ್‌ವಾಯ್ಸ್ ಇತಿಹಾಸ</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>ಐಟಂ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>ಐಟಂ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>ಐಟಂ ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>ಐಟಂ ಮೌಲ್ಯ</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>ಸರಕು, ಸೇವೆ ಮತ್ತು ತೆರಿಗೆ ದರಗಳನ್ನು ನಿರ್ವಹಿಸಿ</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>ನಿಮ್ಮ ಸರಬರಾಜುದಾರರು ಮತ್ತು ಮಾರಾಟಗಾರರನ್ನು ನಿರ್ವಹಿಸಿ</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>ಹೊಸ ವರ್ಗದ ಹೆಸರು</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>ಯಾವುದೇ ಖರ್ಚು ಸಿಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName ಗೆ ಇನ್ನೂ ಇನ್‌ವಾಯ್ಸ್‌ಗಳಿಲ್ಲ</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>ಇನ್ನೂ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>ಯಾವುದೇ ವಹಿವಾಟು ಇತಿಹಾಸವಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>ಆಯ್ದ ಐಟಂನ ಪ್ರಮಾಣ ಮತ್ತು ಬೆಲೆ ಮಾತ್ರ ಕಾಣುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>ಪಾವತಿ</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>ಫೋನ್: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>ಸರಕು ಮತ್ತು ಸೇವೆಗಳು</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>ಖರೀದಿ (GST ಇಲ್ಲದೆ)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>ಖರೀದಿ (GST ಸಹಿತ)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>ಖರೀದಿ ಬೆಲೆ</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>ಖರೀದಿ ಬೆಲೆ</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>ಮಾರಾಟವಾದ ಪ್ರಮಾಣ</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>ಉಲ್ಲೇಖ: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>ಉಲ್ಲೇಖ / ಟಿಪ್ಪಣಿ</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>ಮರು ಆರ್ಡರ್ ಮಟ್ಟ</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>ಮಾರಾಟ ಬೆಲೆ</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>ತೆರಿಗೆ ಸಹಿತ ಮಾರಾಟ ಬೆಲೆ</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>ಹೆಸರು ಅಥವಾ HSN/SAC ಕೋಡ್‌ನಿಂದ ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>ಖರ್ಚುಗಳನ್ನು ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>ಸರಬರಾಜುದಾರರನ್ನು ಹುಡುಕಿ...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>ಮಾರಾಟ (GST ಇಲ್ಲದೆ)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>ಮಾರಾಟ (GST ಸಹಿತ)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>ಮಾರಾಟ ಬೆಲೆ</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>ಐಟಂ ತಿದ್ದುವಾಗ ಮಾರಾಟ ಬೆಲೆ ಖಾಲಿ ಇರಬಾರದು. ಬೆಲೆ ನಮೂದಿಸಿ ಅಥವಾ ರದ್ದುಮಾಡಿ.</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>ರಾಜ್ಯ ಕೋಡ್</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>ಸ್ಟಾಕ್ ಸೇರಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>ಸರಬರಾಜುದಾರರ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>ತೆರಿಗೆಗೊಳಪಡುವ: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>ಈ ಐಟಂ ಈಗ ಪಟ್ಟಿಯಲ್ಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>ಈ ಐಟಂ @count ಖರೀದಿ ಸಾಲುಗಳಲ್ಲಿ ಬಳಸಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>ಒಟ್ಟು ಖರ್ಚು</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>ವ್ಯಾಪಾರದ ಖರ್ಚುಗಳನ್ನು ನೋಡಿ ನಿರ್ವಹಿಸಿ</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>ವರ್ಗವಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>ಯೂನಿಟ್ (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>ಅಪರಿಚಿತ ಗ್ರಾಹಕ</translation>
    </message>
    <message>
        <source> + @cessRate% CESS</source>
        <translation> + @cessRate% CESS</translation>
    </message>
    <message>
        <source>
Ref: @referenceId</source>
        <translation>
ಉಲ್ಲೇಖ: @referenceId</translation>
    </message>
    <message>
        <source>Manage company profile, backups and app information</source>
        <translation>ಕಂಪನಿ ಪ್ರೊಫೈಲ್, ಬ್ಯಾಕಪ್ ಮತ್ತು ಆ್ಯಪ್ ಮಾಹಿತಿ ನಿರ್ವಹಿಸಿ</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>ಕಂಪನಿ ಪ್ರೊಫೈಲ್</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>ವ್ಯಾಪಾರದ ವಿವರಗಳನ್ನು ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>ಕಂಪನಿ ಹೆಸರು, GST, ಸಂಪರ್ಕ ಮತ್ತು ವಿಳಾಸ ಬದಲಿಸಿ@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>ಆ್ಯಪ್</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>ಆವೃತ್ತಿ ಮಾಹಿತಿ</translation>
    </message>
    <message>
        <source>ZUB Desktop v@version</source>
        <translation>ZUB ಡೆಸ್ಕ್‌ಟಾಪ್ v@version</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>ಇತ್ತೀಚಿನದು</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>ಅಪ್‌ಡೇಟ್ ಪರಿಶೀಲಿಸಿ</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>ಹೊಸ ಆವೃತ್ತಿ ಇದೆಯೇ ಎಂದು ಪರಿಶೀಲಿಸಿ</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>ಸೇವಾ ನಿಯಮಗಳು</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>ಸಾಫ್ಟ್‌ವೇರ್ ಬಳಕೆಯ ನಿಯಮಗಳನ್ನು ನೋಡಿ</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>ಡೇಟಾ ನಿರ್ವಹಣೆ</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>ಡೇಟಾ ಬ್ಯಾಕಪ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>ನಿಮ್ಮ ಎಲ್ಲಾ ಡೇಟಾದ ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಿದ .zubbak ಫೈಲ್ ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>ಡೇಟಾ ಮರುಸ್ಥಾಪಿಸಿ</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>ಹಿಂದೆ ಉಳಿಸಿದ ಬ್ಯಾಕಪ್ ಫೈಲ್‌ನಿಂದ ಮರುಸ್ಥಾಪಿಸಿ</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>ಬ್ಯಾಕಪ್ ಪಾಸ್‌ವರ್ಡ್</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>ನಿಮ್ಮ ಬ್ಯಾಕಪ್ ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಲು ಬಲವಾದ ಪಾಸ್‌ವರ್ಡ್ ನೀಡಿ. ಮರುಸ್ಥಾಪಿಸಲು ಇದು ಬೇಕಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಿದ ಬ್ಯಾಕಪ್ ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಿದ ಬ್ಯಾಕಪ್‌ಗಳು (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಿದ ಬ್ಯಾಕಪ್ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>ಮರುಸ್ಥಾಪನೆ ಪಾಸ್‌ವರ್ಡ್</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>ಈ ಬ್ಯಾಕಪ್ ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಲು ಬಳಸಿದ ಪಾಸ್‌ವರ್ಡ್ ನೀಡಿ.</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>ಬ್ಯಾಕಪ್ ಮುನ್ನೋಟ</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>ಎಚ್ಚರಿಕೆ: ಇದು ಈಗಿನ ZUB ಡೇಟಾವನ್ನು ಈ ಬ್ಯಾಕಪ್‌ನಿಂದ ಬದಲಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>ಮರುಸ್ಥಾಪಿಸಿ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>ಪಾಸ್‌ವರ್ಡ್</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>ಪಾಸ್‌ವರ್ಡ್ ಮರೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>ಪಾಸ್‌ವರ್ಡ್ ತೋರಿಸಿ</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>ಪಾಸ್‌ವರ್ಡ್ ಮತ್ತೆ ನೀಡಿ</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · ನಿಮ್ಮ Google ಖಾತೆಗೆ ಉಳಿಸಲಾಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · ಇನ್ನೂ Google ಖಾತೆಗೆ ಉಳಿಸಿಲ್ಲ (ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಲಾಗುವುದು)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · ನಿಮ್ಮ Google ಖಾತೆಗೆ ಉಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ಎಂದಿಗೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>ಪಾಸ್‌ವರ್ಡ್‌ಗಳು ಹೊಂದಿಕೆಯಾಗುತ್ತಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಿದ ಬ್ಯಾಕಪ್ ಇಲ್ಲಿ ಉಳಿಸಲಾಗಿದೆ: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>ದೋಷ: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>ಡೇಟಾ ಯಶಸ್ವಿಯಾಗಿ ಮರುಸ್ಥಾಪಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>ಬ್ಯಾಕಪ್ ಮರುಸ್ಥಾಪಿಸಲಾಗಿದೆ, ಆದರೆ ಡೇಟಾ ಮತ್ತೆ ಲೋಡ್ ಆಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>ಕಂಪನಿ: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>ಬ್ಯಾಕಪ್ ಫಾರ್ಮ್ಯಾಟ್: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>ರಚಿಸಿದ್ದು: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>ಕೋಷ್ಟಕಗಳು: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>ಒಟ್ಟು ಸಾಲುಗಳು: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>ಪಾವತಿಗಳು</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ಬಳಕೆದಾರರು</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>ಬ್ಯಾಕಪ್ ಫೈಲ್ ಓದಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>ಬ್ಯಾಕಪ್ ಫೈಲ್ 2 GiB ಗಿಂತ ದೊಡ್ಡದಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>ಈ ಬ್ಯಾಕಪ್‌ನಲ್ಲಿ ಆ್ಯಪ್‌ನ ಹೊಸ ಆವೃತ್ತಿಯ ಕೋಷ್ಟಕಗಳಿವೆ: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>ಈ ಬ್ಯಾಕಪ್ ಈ ಡೇಟಾಬೇಸ್‌ಗೆ ಹೊಂದುವುದಿಲ್ಲ: ಕೋಷ್ಟಕ @table ನಲ್ಲಿ @column ಕಾಲಮ್ ಇಲ್ಲ.</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>ಈ ಬ್ಯಾಕಪ್ ಹಾಳಾಗಿದೆ: @table ನ ಸಾಲು @row ಇಲ್ಲದ ದಾಖಲೆಯನ್ನು ಸೂಚಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>ಈ ಬ್ಯಾಕಪ್ Tarvellon ನ ಹೊಸ ಆವೃತ್ತಿಯಿಂದ ಮಾಡಲಾಗಿದೆ. ದಯವಿಟ್ಟು Tarvellon ಅಪ್‌ಡೇಟ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>ತಪ್ಪು ಪಾಸ್‌ವರ್ಡ್ ಅಥವಾ ಹಾಳಾದ ಬ್ಯಾಕಪ್ ಫೈಲ್.</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>ಡೇಟಾಬೇಸ್ ಸಂಪರ್ಕಗೊಂಡಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>ಖಾತೆ ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>ಖಾತೆ ಅಳಿಸುವುದು ಶಾಶ್ವತ, ಅದನ್ನು ಹಿಂಪಡೆಯಲು ಆಗುವುದಿಲ್ಲ. ಮೊದಲು ನಿಮ್ಮ ಡೇಟಾವನ್ನು ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಿ — ಅಳಿಸಿದ ನಂತರ ಅದು ಮತ್ತೆ ಸಿಗುವುದಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>ಏನೇನು ಅಳಿಸಲಾಗುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>ನಿಮ್ಮ Tarvellon ಖಾತೆ ಮತ್ತು ಅದರ Google ಸೈನ್-ಇನ್ ಲಿಂಕ್</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>ಆನ್‌ಲೈನ್‌ನಲ್ಲಿ ಉಳಿಸಿದ ವ್ಯಾಪಾರದ ವಿವರಗಳು (ಕಂಪನಿ ಹೆಸರು, GSTIN, ವಿಳಾಸ, ಫೋನ್, ಇಮೇಲ್)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>ಈ ಸಾಧನದಲ್ಲಿರುವ ಎಲ್ಲಾ ವ್ಯಾಪಾರ ಡೇಟಾ: ಗ್ರಾಹಕರು, ಬಿಲ್‌ಗಳು, ಸರಕು, ಸ್ಟಾಕ್, ಪಾವತಿಗಳು, ಖರ್ಚುಗಳು ಮತ್ತು ಸಂಬಳ</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>ಏನು ಉಳಿಯುತ್ತದೆ: ವಾಲೆಟ್ ಟಾಪ್-ಅಪ್ ಮತ್ತು ಮೆಸೇಜ್ ಶುಲ್ಕದ ದಾಖಲೆಗಳು, ನಿಮ್ಮ ಗ್ರಾಹಕರ ವಿವರಗಳಿಲ್ಲದೆ, ಭಾರತೀಯ ತೆರಿಗೆ ಕಾನೂನು ಕೇಳುವವರೆಗೆ. ನೀವು ಉಳಿಸಿದ ಬ್ಯಾಕಪ್ ಫೈಲ್‌ಗಳು ಮತ್ತು Google Drive ನ ಬ್ಯಾಕಪ್‌ಗಳನ್ನು ಅಳಿಸಲಾಗುವುದಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>ನಿಮ್ಮ ಡೇಟಾ ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>ನಿಮ್ಮ ಎಲ್ಲಾ ಡೇಟಾದ ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಿದ ಬ್ಯಾಕಪ್ ಫೈಲ್ (.zubbak) ಉಳಿಸಿ. ಪಾಸ್‌ವರ್ಡ್ ಜೋಪಾನವಾಗಿಡಿ — Tarvellon ನಲ್ಲಿ ಬ್ಯಾಕಪ್ ಮರಳಿ ತರಲು ಅದು ಬೇಕು.</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>ಬ್ಯಾಕಪ್ ಉಳಿಸಲಾಗಿದೆ: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>ಮತ್ತೆ ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>ಬ್ಯಾಕಪ್ ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>ನಿಮ್ಮ ಖಾತೆ ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>ಖಚಿತಪಡಿಸಲು @confirmationWord ಟೈಪ್ ಮಾಡಿ. ನಿಮ್ಮ ಖಾತೆ ಮತ್ತು ಈ ಸಾಧನದ ಡೇಟಾ ತಕ್ಷಣ ಅಳಿಸಲಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>ಮೊದಲು ನಿಮ್ಮ ಡೇಟಾ ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಿ. ಬ್ಯಾಕಪ್ ಉಳಿಸಿದ ನಂತರವೇ ಅಳಿಸಬಹುದು.</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>ಖಚಿತಪಡಿಸಲು @confirmationWord ಟೈಪ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>ಅಳಿಸಲಾಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>ನನ್ನ ಖಾತೆ ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>ವಾಲೆಟ್‌ನಲ್ಲಿ ಬ್ಯಾಲೆನ್ಸ್ ಕಡಿಮೆ</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>ಹಣ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>ವಾಲೆಟ್ ಬ್ಯಾಲೆನ್ಸ್</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>ವಾಲೆಟ್ ತಡೆಹಿಡಿಯಲಾಗಿದೆ — ಸಪೋರ್ಟ್ ಸಂಪರ್ಕಿಸಿ</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>ಪಾವತಿ ಪುಟವನ್ನು ಮತ್ತೆ ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>ಪಾವತಿ ಲಿಂಕ್ ಕಾಪಿ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>ವಾಲೆಟ್‌ಗೆ ಹಣ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>ಮೊತ್ತ (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>ನೀವು ಪಾವತಿಸುವುದು</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>ಪೇಮೆಂಟ್ ಗೇಟ್‌ವೇ ಶುಲ್ಕ</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>ವಾಲೆಟ್‌ಗೆ ಸೇರುವುದು</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>ನಿಮ್ಮ ಬ್ರೌಸರ್‌ನಲ್ಲಿ Razorpay ನ ಸುರಕ್ಷಿತ ಪಾವತಿ ಪುಟ ತೆರೆಯುತ್ತದೆ. ಯಾವುದೇ ವೆಬ್‌ಸೈಟ್‌ಗೆ ಸೈನ್-ಇನ್ ಬೇಕಿಲ್ಲ. UPI, ಕಾರ್ಡ್ ಅಥವಾ ನೆಟ್ ಬ್ಯಾಂಕಿಂಗ್ ಮೂಲಕ ಪಾವತಿಸಿ; ಬ್ಯಾಲೆನ್ಸ್ ಇಲ್ಲಿ ತಾನಾಗಿ ಅಪ್‌ಡೇಟ್ ಆಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>ಪಾವತಿಗೆ ಮುಂದುವರಿಯಿರಿ</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>ವಾಲೆಟ್ ವಹಿವಾಟುಗಳು</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>ಮೆಸೇಜ್ ಇತಿಹಾಸ</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>ಇನ್ನೂ ವಾಲೆಟ್ ವಹಿವಾಟುಗಳಿಲ್ಲ.
ಆರಂಭಿಸಲು ಹಣ ಸೇರಿಸಿ.</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>ಇನ್ನೂ ಯಾವುದೇ ಮೆಸೇಜ್ ಕಳುಹಿಸಿಲ್ಲ.
ಒಂದು ಬಿಲ್ ತೆರೆದು ಕಳುಹಿಸು ಬಟನ್ ಬಳಸಿ.</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp ಬಿಲ್ ಮತ್ತು ಜ್ಞಾಪನೆ ಮೆಸೇಜ್‌ಗಳಿಗೆ ಪ್ರೀಪೇಯ್ಡ್ ಬ್ಯಾಲೆನ್ಸ್</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>ಸರ್ವರ್ ತಲುಪಲು ಆಗಲಿಲ್ಲ. ನಿಮ್ಮ ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಪರಿಶೀಲಿಸಿ.</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>ಮೊದಲು ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ Google ಖಾತೆಯನ್ನು ಲಿಂಕ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>ವಾಲೆಟ್ ಸೇವೆ ತಲುಪಲು ಆಗಲಿಲ್ಲ. ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>ಮೊದಲು Google ಮೂಲಕ ಸೈನ್ ಇನ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>ವಾಲೆಟ್ ಸೇವೆ ತಪ್ಪು ಆರ್ಡರ್ ನೀಡಿತು. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>ಈ ಬಿಲ್ ರದ್ದಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>ಗ್ರಾಹಕರ ಫೋನ್ ನಂಬರ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>ಗ್ರಾಹಕರ ಫೋನ್ ನಂಬರ್ ಸರಿಯಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>ಕಳುಹಿಸುವ ಮೊದಲು ಬಿಲ್ ಉಳಿಸಿ.</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>ಈ ಮೆಸೇಜ್ ಇನ್ನೂ ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ. ಮತ್ತೆ ಕಳುಹಿಸುವ ಮೊದಲು ಒಂದು ನಿಮಿಷದ ನಂತರ ವಾಲೆಟ್ ಮತ್ತು ಮೆಸೇಜ್‌ಗಳು ನೋಡಿ.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>ಮೆಸೇಜ್ ಕಳುಹಿಸಲು ಆಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>ಈ ಫೋನ್ ನಂಬರ್ WhatsApp ನಲ್ಲಿ ಇಲ್ಲ.</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>ಈಗ ತುಂಬಾ ಮೆಸೇಜ್‌ಗಳು ಹೋಗುತ್ತಿವೆ. ಒಂದು ನಿಮಿಷದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>ಈಗ WhatsApp ಮೂಲಕ ಕಳುಹಿಸಲು ಆಗುವುದಿಲ್ಲ. ನಂತರ ಪ್ರಯತ್ನಿಸಿ ಅಥವಾ ಸಪೋರ್ಟ್ ಸಂಪರ್ಕಿಸಿ.</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>ಸ್ವಯಂ ಜ್ಞಾಪನೆಗಳು: @sent ಕಳುಹಿಸಲಾಗಿದೆ, @already ಇಂದು ಈಗಾಗಲೇ ಕಳುಹಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, ನಿಂತಿದೆ — ವಾಲೆಟ್ ಬ್ಯಾಲೆನ್ಸ್ ಕಡಿಮೆ</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count ವಿಫಲ</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — ನಿಂತಿದೆ: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>ಸ್ವಯಂ ಬ್ಯಾಕಪ್</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>ಡ್ರೈವ್</translation>
    </message>
    <message>
        <source>session</source>
        <translation>ಸೆಷನ್</translation>
    </message>
    <message>
        <source>database</source>
        <translation>ಡೇಟಾಬೇಸ್</translation>
    </message>
    <message>
        <source>google link</source>
        <translation>Google ಲಿಂಕ್</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>ಆದ್ಯತೆಗಳು</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>ವಾಲೆಟ್ ಕ್ಯಾಶ್</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>ಬಿಲ್ಲಿಂಗ್</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>ಖರೀದಿಗಳು</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>ಸಂಬಳ</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>ಇನ್ನೂ ಲಭ್ಯವಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ ಆನ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>ವಾಲೆಟ್ ಬ್ಯಾಲೆನ್ಸ್ ಕಡಿಮೆ</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>ಈ ಮೆಸೇಜ್‌ಗೆ @formatPaise ಬೇಕು, ಆದರೆ ನಿಮ್ಮ ವಾಲೆಟ್‌ನಲ್ಲಿ @formatPaise2 ಇದೆ. ಮುಂದುವರಿಯಲು ಕನಿಷ್ಠ @formatPaise3 ಸೇರಿಸಿ.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>ದಯವಿಟ್ಟು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>ಗ್ರಾಹಕ</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name ಅವರಿಗೆ ಪಾವತಿ ಜ್ಞಾಪನೆ ಕಳುಹಿಸಲಾಗಿದೆ (@price ಖರ್ಚಾಗಿದೆ).</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name ಅವರಿಗೆ ಬಿಲ್ ವಿವರಗಳನ್ನು ಕಳುಹಿಸಲಾಗಿದೆ (@price ಖರ್ಚಾಗಿದೆ).</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>ಈ ಬಿಲ್‌ಗೆ ಇಂದು ಜ್ಞಾಪನೆ ಹೋಗಿದೆ. ನಾಳೆ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>ಮೊತ್ತ ನಿಮ್ಮ ವಾಲೆಟ್‌ಗೆ ಮರಳಿ ಬಂದಿದೆ.</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>ಪಾವತಿ ಜ್ಞಾಪನೆ ಕಳುಹಿಸಿ</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>ಒಮ್ಮೆಗೆ ಗರಿಷ್ಠ @formatPaise ಸೇರಿಸಬಹುದು.</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>ಕನಿಷ್ಠ @formatPaise ನಮೂದಿಸಿ.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>ವಾಲೆಟ್ ಪರದೆಯಲ್ಲಿ &quot;ಪಾವತಿ ಲಿಂಕ್ ಕಾಪಿ ಮಾಡಿ&quot; ಬಳಸಿ ಯಾವುದೇ ಬ್ರೌಸರ್‌ನಲ್ಲಿ ತೆರೆಯಿರಿ.</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>ನಿಮ್ಮ ವಾಲೆಟ್‌ಗೆ Rs. @value ಸೇರಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;ಪಾವತಿ ಲಿಂಕ್ ಕಾಪಿ ಮಾಡಿ&quot; ಬಳಸಿ ಯಾವುದೇ ಬ್ರೌಸರ್‌ನಲ್ಲಿ ತೆರೆಯಿರಿ.</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise ಪಾವತಿಸಲು ಇದನ್ನು ಯಾವುದೇ ಬ್ರೌಸರ್‌ನಲ್ಲಿ ಪೇಸ್ಟ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / ಮೆಸೇಜ್</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>ಪಾವತಿ ಸಿದ್ಧವಾಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>ಬ್ರೌಸರ್‌ನಲ್ಲಿ ಪಾವತಿಗಾಗಿ ಕಾಯಲಾಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>ಕನಿಷ್ಠ @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>ಹಣ ಸೇರಿಸಲಾಗಿದೆ (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>ಮೆಸೇಜ್ ಕಳುಹಿಸಲಾಗಿದೆ@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>ಮರುಪಾವತಿ — ಮೆಸೇಜ್ ಹೋಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>ಸಪೋರ್ಟ್ ಸರಿಪಡಿಸಿದೆ</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>ಬ್ಯಾಲೆನ್ಸ್ @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon ನ ಈ ಆವೃತ್ತಿಯಲ್ಲಿ ಇನ್ನೂ ಬ್ಯಾಕಪ್ ಉಳಿಸಲು ಆಗುವುದಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>ನಿಮ್ಮ ಮೆಸೇಜ್ ವಾಲೆಟ್ ಮತ್ತು ಅದರಲ್ಲಿರುವ ಬ್ಯಾಲೆನ್ಸ್</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>ನಿಮ್ಮ ಮೆಸೇಜ್ ವಾಲೆಟ್ — @formatPaise ಬ್ಯಾಲೆನ್ಸ್ ಕಳೆದುಹೋಗುತ್ತದೆ. ಇದಕ್ಕೆ ಸಹಾಯ ಬೇಕಿದ್ದರೆ ಅಳಿಸುವ ಮೊದಲು @email ಗೆ ಇಮೇಲ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>ನಿಮ್ಮ ಮೆಸೇಜ್ ವಾಲೆಟ್</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>ಸರ್ವರ್ ತಲುಪಲು ಆಗಲಿಲ್ಲ. ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>ನಿಮ್ಮ ಆನ್‌ಲೈನ್ ಖಾತೆ ಅಳಿಸಲಾಗಿದೆ, ಆದರೆ ಈ ಕಂಪ್ಯೂಟರ್‌ನಿಂದ ಎಲ್ಲವನ್ನೂ ಅಳಿಸಲು ಆಗಲಿಲ್ಲ: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>ನಿಮ್ಮ ಖಾತೆ ಮತ್ತು ಈ ಸಾಧನದ ಡೇಟಾ ಅಳಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>ಸ್ಟಾಕ್‌ನಲ್ಲಿ: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl" ಗೆ ಹೊಂದುವ ಐಟಂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>ಪ್ರಸ್ತುತ ಸ್ಟಾಕ್ @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>ಖರೀದಿ ಬೆಲೆ / ಯೂನಿಟ್</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>ತೆರಿಗೆಗೆ ಒಳಪಡುವ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>ನಂತರದ ಸ್ಟಾಕ್</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>ಸಪ್ಲೈಯರ್‌ಗಳನ್ನು ಇಂಪೋರ್ಟ್ ಮಾಡಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>ಐಟಂಗಳನ್ನು ಇಂಪೋರ್ಟ್ ಮಾಡಲಾಗಲಿಲ್ಲ: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count ಸಪ್ಲೈಯರ್‌ಗಳನ್ನು ಇಂಪೋರ್ಟ್ ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>ಇನ್ನೂ ಯಾವುದೇ ಸ್ಟಾಕ್ ಐಟಂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>ಮೊದಲು ನಿಮ್ಮ ಕ್ಯಾಟಲಾಗ್‌ಗೆ ಪ್ರಾಡಕ್ಟ್ ಸೇರಿಸಿ, ನಂತರ ಇಲ್ಲಿ ಅದರ ಸ್ಟಾಕ್ ದಾಖಲಿಸಿ.</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>ಯಾವ ಐಟಂ ಬಂದಿದೆ?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>ಐಟಂ ಹೆಸರು ಅಥವಾ HSN ಹುಡುಕಿ</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>ಬಂದ ಪ್ರಮಾಣ</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>ಸ್ಟಾಕ್‌ಗೆ ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>ದಯವಿಟ್ಟು ಕಾಯಿರಿ</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>ಇಂಪೋರ್ಟ್ / ಟೆಂಪ್ಲೇಟ್</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>ಟೆಂಪ್ಲೇಟ್ ಡೌನ್‌ಲೋಡ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel ನಿಂದ ಇಂಪೋರ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>ಎಕ್ಸ್‌ಪೋರ್ಟ್ / Excel ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel ವರ್ಕ್‌ಬುಕ್‌ಗಳು (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>ಜ್ಞಾಪನೆಗಳನ್ನು ಕಳುಹಿಸಿ</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>ಜ್ಞಾಪನೆ ಕಳುಹಿಸಲು ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ.</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>ಮೊದಲು ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ WhatsApp ಸಂದೇಶಗಳನ್ನು ಆನ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>ಪಾವತಿ ಜ್ಞಾಪನೆಗಳನ್ನು ಕಳುಹಿಸಬೇಕೇ?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>ಬಾಕಿ ಇರುವ @count ಬಿಲ್‌ಗಳಿಗೆ ಇದರಲ್ಲಿ ಜ್ಞಾಪನೆ ಹೋಗುತ್ತದೆ: @channels.

ಗರಿಷ್ಠ ವೆಚ್ಚ: ವಾಲೆಟ್‌ನಿಂದ ₹@cost (ಇಂದು ಈಗಾಗಲೇ ಜ್ಞಾಪನೆ ಪಡೆದ ಬಿಲ್‌ಗಳನ್ನು ಉಚಿತವಾಗಿ ಬಿಡಲಾಗುತ್ತದೆ).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ಕಳುಹಿಸಿ</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>ಜ್ಞಾಪನೆಗಳನ್ನು ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total ರಲ್ಲಿ @done ಸಂದೇಶಗಳು ಮುಗಿದಿವೆ</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent ಕಳುಹಿಸಲಾಗಿದೆ, @already ಇಂದು ಈಗಾಗಲೇ ಕಳುಹಿಸಿದವು</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count ಇನ್ನೂ ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count ಗೆ ಸರಿಯಾದ ಫೋನ್ ನಂಬರ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — ನಿಂತಿದೆ: ವಾಲೆಟ್ ಬ್ಯಾಲೆನ್ಸ್ ಕಡಿಮೆ</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>ಜ್ಞಾಪನೆಗಳು ನಿಂತಿವೆ: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 ಪಾರ್ಟಿ</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 ಐಟಂ</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count ಐಟಂಗಳು</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>ವರ್ಷ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>ಕಸ್ಟಮೈಸ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಪಟ್ಟಿಯನ್ನು ಕಸ್ಟಮೈಸ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>ಚಿಕ್ಕ ಸಾಲುಗಳು</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>ಒಂದು ಪರದೆಯಲ್ಲಿ ಸುಮಾರು 5–8 ಇನ್‌ವಾಯ್ಸ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>ತೆರಿಗೆ ವಿವರಗಳನ್ನು ತೋರಿಸಿ</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>ತೆರಿಗೆಗೆ ಒಳಪಡುವ ಮೌಲ್ಯ ಮತ್ತು GST ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>ಪಾವತಿ ವಿವರಗಳನ್ನು ತೋರಿಸಿ</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>ಪಾವತಿಸಿದ ಮೊತ್ತ ಮತ್ತು ಬಾಕಿ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>ಮುಗಿದಿದೆ</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive ಸಿದ್ಧ</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive ಸಂಪರ್ಕಗೊಂಡಿದೆ</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive ಸಂಪರ್ಕಗೊಂಡಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>ಸ್ವಯಂ ಎನ್‌ಕ್ರಿಪ್ಟೆಡ್ ಬ್ಯಾಕಪ್‌ಗಾಗಿ Google Drive ಸಂಪರ್ಕಿಸಿ</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  ಕೊನೆಯದು: @last  ಮುಂದಿನದು: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>ಹಳೆಯ ಬ್ಯಾಕಪ್‌ಗಳನ್ನು Google Drive ನಿಂದ ತೆಗೆಯಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ಆಫ್</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB ತೆರೆದಿರುವಾಗ @autoBackupFrequency ನಡೆಯುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>ಸ್ವಯಂ ಬ್ಯಾಕಪ್ @autoBackupFrequency ಆಗುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>ಆನ್‌ಲೈನ್ ಬ್ಯಾಕಪ್ ಮತ್ತು WhatsApp ಮೆಸೇಜ್‌ಗಾಗಿ ನಿಮ್ಮ Google ಖಾತೆ ಲಿಂಕ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email ಗೆ ಲಿಂಕ್ ಆಗಿದೆ — ಬದಲಿಸಲು ಟ್ಯಾಪ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency ಎನ್‌ಕ್ರಿಪ್ಟೆಡ್ ಬ್ಯಾಕಪ್ ಸಿದ್ಧ.</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>ಸ್ವಯಂ ಬ್ಯಾಕಪ್‌ಗಾಗಿ ಬ್ಯಾಕಪ್ ಪಾಸ್‌ವರ್ಡ್ ಹೊಂದಿಸಿ.</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google ಖಾತೆಯ ವಿವರಗಳನ್ನು ಈ ಸಾಧನದಿಂದ ತೆಗೆಯಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>ಎನ್‌ಕ್ರಿಪ್ಟೆಡ್ ಬ್ಯಾಕಪ್ Google Drive ಗೆ ಅಪ್‌ಲೋಡ್ ಆಯಿತು.</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>ಒಂದು Google Drive ಬ್ಯಾಕಪ್ ಈಗಾಗಲೇ ನಡೆಯುತ್ತಿದೆ.</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>ನಿಮ್ಮ Google Drive ನಲ್ಲಿ ಯಾವುದೇ ಬ್ಯಾಕಪ್ ಫೈಲ್ ಸಿಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>ಬ್ಯಾಕಪ್ @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type ಬ್ಯಾಕಪ್ - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>ಆ್ಯಪ್ ನಡೆಯುವಾಗ ZUB @frequencyLabel Google Drive ಗೆ ಬ್ಯಾಕಪ್ ಮಾಡುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>ಸ್ವಯಂ Google Drive ಬ್ಯಾಕಪ್‌ಗಳು ಆಫ್ ಆಗಿವೆ.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>ಸ್ವಯಂ Google Drive ಬ್ಯಾಕಪ್ ಈಗ @frequency ಆಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>ಮುಂದಿನ Google Drive ಬ್ಯಾಕಪ್‌ಗಳು ಹೊಸ ಪಾಸ್‌ವರ್ಡ್‌ನಲ್ಲಿ ಆಗುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>ಪ್ರತಿದಿನ</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>ಹೊಂದಿಸಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive ಬ್ಯಾಕಪ್ ಅಪ್‌ಲೋಡ್ ಆಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>ದೈನಂದಿನ Google Drive ಬ್ಯಾಕಪ್ ನಡೆಯುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>ವಾರದ Google Drive ಬ್ಯಾಕಪ್ ನಡೆಯುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>ಮಾಸಿಕ Google Drive ಬ್ಯಾಕಪ್ ನಡೆಯುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>ದೈನಂದಿನ Google Drive ಬ್ಯಾಕಪ್ ಮುಗಿಯಿತು.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>ವಾರದ Google Drive ಬ್ಯಾಕಪ್ ಮುಗಿಯಿತು.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>ಮಾಸಿಕ Google Drive ಬ್ಯಾಕಪ್ ಮುಗಿಯಿತು.</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive ಬ್ಯಾಕಪ್ ಮುಗಿಯಿತು.</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>ದೈನಂದಿನ Google Drive ಬ್ಯಾಕಪ್ ವಿಫಲವಾಯಿತು.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>ವಾರದ Google Drive ಬ್ಯಾಕಪ್ ವಿಫಲವಾಯಿತು.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>ಮಾಸಿಕ Google Drive ಬ್ಯಾಕಪ್ ವಿಫಲವಾಯಿತು.</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive ಬ್ಯಾಕಪ್ ವಿಫಲವಾಯಿತು.</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive ಬ್ಯಾಕಪ್</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>ಆಟೋ ಬ್ಯಾಕಪ್</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>ಬ್ಯಾಕಪ್ ಎಷ್ಟು ಬಾರಿ</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>ಬ್ಯಾಕಪ್ ಎಷ್ಟು ಬಾರಿ</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google ಖಾತೆ ತೆಗೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google ಖಾತೆ ಸಂಪರ್ಕಿಸಿ</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>ಉಳಿಸಿದ Drive ವಿವರಗಳನ್ನು ಈ ಸಾಧನದಿಂದ ತೆಗೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>ಮರೆಮಾಡಿದ ಆ್ಯಪ್ ಬ್ಯಾಕಪ್‌ಗಾಗಿ Google Drive ಗೆ ಸೈನ್ ಇನ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>ಈಗಲೇ ಬ್ಯಾಕಪ್</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>ಎನ್‌ಕ್ರಿಪ್ಟೆಡ್ ಬ್ಯಾಕಪ್ ಅನ್ನು ನೇರವಾಗಿ Google Drive ಗೆ ಅಪ್‌ಲೋಡ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive ನಿಂದ ರಿಸ್ಟೋರ್</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>ಮರೆಮಾಡಿದ Drive ಬ್ಯಾಕಪ್ ಡೌನ್‌ಲೋಡ್ ಮಾಡಿ ರಿಸ್ಟೋರ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>ಬ್ಯಾಕಪ್ ಪಾಸ್‌ವರ್ಡ್ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>ಮುಂದಿನ Drive ಬ್ಯಾಕಪ್‌ಗಳಿಗೆ ಹೊಸ ಪಾಸ್‌ವರ್ಡ್ ಬಳಸಿ</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>ರಿಸ್ಟೋರ್‌ಗೆ ಬ್ಯಾಕಪ್ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google ಖಾತೆ</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>ಇದು ಉಳಿಸಿದ Google ವಿವರಗಳು ಮತ್ತು Drive ಬ್ಯಾಕಪ್ ಪಾಸ್‌ವರ್ಡ್ ಅನ್ನು ಈ ಸಾಧನದಿಂದ ತೆಗೆಯುತ್ತದೆ. Google Drive ನಲ್ಲಿರುವ ಬ್ಯಾಕಪ್‌ಗಳು ಅಳಿಸಲ್ಪಡುವುದಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ತೆಗೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google ಖಾತೆ ಬದಲಿಸಬೇಕೆ?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>ಇದು ಈ ಸಾಧನವನ್ನು ಲಿಂಕ್ ಆದ Google ಖಾತೆಯಿಂದ ಸೈನ್ ಔಟ್ ಮಾಡುತ್ತದೆ. ಮೆಸೇಜ್ ವಾಲೆಟ್ Google ಖಾತೆಗೆ ಸೇರಿದ್ದು, ಆದ್ದರಿಂದ ಬೇರೆ ಖಾತೆ ಲಿಂಕ್ ಮಾಡಿದರೆ ಆ ಖಾತೆಯ ವಾಲೆಟ್ ಬರುತ್ತದೆ. ಈ ಸಾಧನದ ZUB ಡೇಟಾ ಬದಲಾಗುವುದಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>ಖಾತೆ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive ಬ್ಯಾಕಪ್ ಪಾಸ್‌ವರ್ಡ್ ಹೊಂದಿಸಿ</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive ಬ್ಯಾಕಪ್ ಪಾಸ್‌ವರ್ಡ್ ಬದಲಿಸಿ</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive ಬ್ಯಾಕಪ್‌ಗಳಿಗೆ ಒಂದು ಪಾಸ್‌ವರ್ಡ್ ಇಡಿ. ಅದನ್ನು ಜೋಪಾನವಾಗಿಡಿ, ಬ್ಯಾಕಪ್ ರಿಸ್ಟೋರ್ ಮಾಡಲು ಅದೇ ಬೇಕು.</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>ಹೊಸ Google Drive ಬ್ಯಾಕಪ್‌ಗಳು ಈ ಪಾಸ್‌ವರ್ಡ್‌ನಲ್ಲಿ ಆಗುತ್ತವೆ. ಹಳೆಯ ಬ್ಯಾಕಪ್‌ಗಳಿಗೆ ಅವು ಮಾಡಿದ ಪಾಸ್‌ವರ್ಡೇ ಬೇಕು.</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>ಮೆಸೇಜಿಂಗ್ ಸೇವೆಗಳು</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>ನಿಮ್ಮ ವಾಲೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಲಾಗುತ್ತಿದೆ... (ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>ನಿಮ್ಮ ವಾಲೆಟ್ ಬ್ಯಾಲೆನ್ಸ್ ಲೋಡ್ ಆಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>ಬ್ಯಾಲೆನ್ಸ್: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>ಸರ್ವರ್‌ನಿಂದ ರಿಫ್ರೆಶ್ ಆಗಲಿಲ್ಲ. @date ರಂದು ಉಳಿಸಿದ ವಿವರಗಳನ್ನು ತೋರಿಸಲಾಗುತ್ತಿದೆ.</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel ಸಂದೇಶಗಳು</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ವಿವರಗಳು ಮತ್ತು ಬಾಕಿ ಎಚ್ಚರಿಕೆಗಳನ್ನು ಕಳುಹಿಸಿ — ಪ್ರತಿ ಸಂದೇಶಕ್ಕೆ @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>ಲಭ್ಯತೆ ಪರಿಶೀಲಿಸಲಾಗಲಿಲ್ಲ — ಮೇಲಿನ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ ಒತ್ತಿರಿ</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>ಶೀಘ್ರದಲ್ಲೇ ಬರಲಿದೆ — ಈ ಸೇವೆ ಇನ್ನೂ ಲಭ್ಯವಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>ನಿಮ್ಮ ವಾಲೆಟ್ ಬ್ಯಾಲೆನ್ಸ್ ₹0. ಸಂದೇಶ ಕಳುಹಿಸಲು ವಾಲೆಟ್‌ಗೆ ಕನಿಷ್ಠ @minLabel ಸೇರಿಸಿ. ಸೇವೆ ಆನ್ ಆಗಿಯೇ ಇರುತ್ತದೆ, ಆದರೆ ವಾಲೆಟ್‌ನಲ್ಲಿ ಸಾಕಷ್ಟು ಬ್ಯಾಲೆನ್ಸ್ ಇದ್ದಾಗ ಮಾತ್ರ ಸಂದೇಶಗಳು ಹೋಗುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel ಸೇರಿಸಿ</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>ನಿಮ್ಮ ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>ವಾಲೆಟ್ ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>ದಿನನಿತ್ಯ ಸ್ವಯಂಚಾಲಿತ ಬಾಕಿ ಎಚ್ಚರಿಕೆಗಳು</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>ಆ್ಯಪ್ ಚಾಲನೆಯಲ್ಲಿರುವಾಗ, ಬಾಕಿ ಇರುವ ಗ್ರಾಹಕರಿಗೆ ದಿನಕ್ಕೆ ಒಂದು WhatsApp ಜ್ಞಾಪನೆ ಹೋಗುತ್ತದೆ. ಪ್ರತಿ ಸಂದೇಶದ ಶುಲ್ಕ ವಾಲೆಟ್‌ನಿಂದ ಕಡಿತವಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CAಗೆ ಕಳುಹಿಸಿ</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>ನಿಮ್ಮ CAಗೆ ಕಳುಹಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>ಲಿಂಕ್ ನಕಲಿಸಿ</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA ಇಮೇಲ್ ವಿಳಾಸ</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>ನಿಮ್ಮ CA ಇಮೇಲ್ ವಿಳಾಸ ನಮೂದಿಸಿ.</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>ಇನ್‌ವಾಯ್ಸ್ ಫೈಲ್ ತಯಾರಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Driveಗೆ ಸೈನ್ ಇನ್ ಬೇಕು. ಒಂದು ಬ್ರೌಸರ್ ವಿಂಡೋ ತೆರೆದಿರಬೇಕು — ಸೈನ್ ಇನ್ ಮುಗಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Driveಗೆ ಅಪ್‌ಲೋಡ್ ಆಗಲಿಲ್ಲ. ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count ಇನ್‌ವಾಯ್ಸ್ · ಲಭ್ಯವಿರುವ ಎಲ್ಲ ಇನ್‌ವಾಯ್ಸ್‌ಗಳು</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count ಇನ್‌ವಾಯ್ಸ್ · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount ಇನ್‌ವಾಯ್ಸ್‌ಗಳನ್ನು ನಿಮ್ಮ Google Driveನ &quot;@fileName&quot;ಗೆ ರಫ್ತು ಮಾಡಿ @caEmail ಜೊತೆ ಹಂಚಲಾಗಿದೆ. ಅವರಿಗೆ ಲಿಂಕ್ ಇಮೇಲ್ ಮಾಡಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>ಪೂರ್ಣ ಇನ್‌ವಾಯ್ಸ್ ಸಾರಾಂಶ ಮತ್ತು GST ಐಟಂ ವಿವರಗಳನ್ನು ನಿಮ್ಮದೇ Google Driveನ ಒಂದು Excel ಫೈಲ್‌ಗೆ ರಫ್ತು ಮಾಡಿ ನಿಮ್ಮ CA ಜೊತೆ ಖಾಸಗಿಯಾಗಿ ಹಂಚಲಾಗುತ್ತದೆ — ಅವರಿಗೆ ಮಾತ್ರ ಪ್ರವೇಶ, ಮತ್ತು Google ಅವರಿಗೆ ಲಿಂಕ್ ಇಮೇಲ್ ಮಾಡುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>ನಿಮ್ಮ ಡೇಟಾವನ್ನು ಎಕ್ಸ್‌ಪೋರ್ಟ್ ಮಾಡಿ, ನಂತರ ನಿಮ್ಮ ಖಾತೆ ಮತ್ತು ಈ ಸಾಧನದ ಡೇಟಾವನ್ನು ಶಾಶ್ವತವಾಗಿ ಅಳಿಸಿ</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count ಗ್ರಾಹಕರನ್ನು ಇಂಪೋರ್ಟ್ ಮಾಡಲಾಗಿದೆ</translation>
    </message>
</context>
</TS>
