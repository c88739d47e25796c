<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  ਕਾਰੋਬਾਰ ਹੋਇਆ ਸੌਖਾ</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>ਵਾਲਿਟ ਅਤੇ ਮੈਸੇਜ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ਭਾਸ਼ਾ</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ਨੈਵੀਗੇਸ਼ਨ</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>ਸਾਈਨ ਆਉਟ</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>ਸਾਈਡਬਾਰ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>ਸਾਈਡਬਾਰ ਛੋਟੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ਪਿੱਛੇ</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>ਨੈਵੀਗੇਸ਼ਨ ਮੀਨੂ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>ਸਾਈਨ ਆਉਟ ਕਰਨਾ ਹੈ?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>ਇਹ ਇਸ ਡਿਵਾਈਸ ਨੂੰ ਤੁਹਾਡੇ Google ਖਾਤੇ ਤੋਂ ਸਾਈਨ ਆਉਟ ਕਰ ਦੇਵੇਗਾ। ਤੁਹਾਡਾ ਕਾਰੋਬਾਰੀ ਡਾਟਾ ਇਸੇ ਡਿਵਾਈਸ &apos;ਤੇ ਰਹੇਗਾ।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>ਹੋਰ ਵਿਕਲਪ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>ਹੋਰ</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>ਵਿਕਰੀ</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>ਐਸਟੀਮੇਟ</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>ਕ੍ਰੈਡਿਟ ਨੋਟ</translation>
    </message>
    <message>
        <source>Debit Notes</source>
        <translation>ਡੈਬਿਟ ਨੋਟ</translation>
    </message>
    <message>
        <source>Pro-forma Invoices</source>
        <translation>ਪ੍ਰੋ-ਫਾਰਮਾ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>ਡਿਲੀਵਰੀ ਚਲਾਨ</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>ਵਿਕਰੀ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>ਇੰਪੋਰਟ ਕੀਤੇ ਸੇਲਜ਼ ਆਰਡਰ</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>ਇਨਵੌਇਸ PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ਐਕਸਪੋਰਟ</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>ਗਾਹਕ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>ਪ੍ਰੋਡਕਟ</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>ਸਪਲਾਇਰ</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>ਖਰੀਦ ਆਰਡਰ</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>ਖਰਚੇ</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>ਤਨਖਾਹ</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>ਮੁਨਾਫਾ ਅਤੇ ਘਾਟਾ</translation>
    </message>
    <message>
        <source>GST Reports</source>
        <translation>GST ਰਿਪੋਰਟਾਂ</translation>
    </message>
    <message>
        <source>Payment Ledger</source>
        <translation>ਪੇਮੈਂਟ ਲੇਜਰ</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>ਆਡਿਟ ਲੌਗ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>ਟੈਂਪਲੇਟ</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>ਵਧਦੇ ਕਾਰੋਬਾਰਾਂ ਲਈ ਬਣਿਆ</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>ਆਪਣਾ ਕਾਰੋਬਾਰ ਚਲਾਉਣ ਦਾ
ਸੌਖਾ ਤਰੀਕਾ।</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>ਵਿਕਰੀ, ਸਟਾਕ, ਪੇਮੈਂਟ ਅਤੇ ਰਿਪੋਰਟਾਂ ਇੱਕੋ ਥਾਂ — ਤਾਂ ਜੋ ਤੁਸੀਂ ਆਪਣੇ ਗਾਹਕਾਂ &apos;ਤੇ ਧਿਆਨ ਦੇ ਸਕੋ।</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>ਨਕਦੀ ਦਾ ਵਹਾਅ</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>ਤੁਹਾਡਾ ਵਰਕਸਪੇਸ ਖੁੱਲ੍ਹ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>ਤੁਹਾਡਾ ਕਾਰੋਬਾਰੀ ਡਾਟਾ ਇਸੇ ਡਿਵਾਈਸ &apos;ਤੇ ਰਹਿੰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>ਕਾਰੋਬਾਰ ਪ੍ਰੋਫਾਈਲ</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>ਜੀ ਆਇਆਂ ਨੂੰ! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>ਤੁਹਾਡਾ ਕਾਰੋਬਾਰ</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>ਬੱਸ ਦੋ ਸੌਖੇ ਕਦਮ, ਫਿਰ ਤੁਸੀਂ ਆਪਣਾ ਪਹਿਲਾ ਇਨਵੌਇਸ ਬਣਾ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>ਇਹ ਵੇਰਵੇ ਤੁਹਾਡੇ ਹਰ ਇਨਵੌਇਸ &apos;ਤੇ ਛਪਣਗੇ।</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>ਕਾਰੋਬਾਰ ਦੇ ਵੇਰਵੇ</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>ਨਾਮ, GSTIN, ਪਤਾ</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>ਪੇਮੈਂਟ ਦੇ ਵੇਰਵੇ</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI ਅਤੇ ਬੈਂਕ · ਵਿਕਲਪਿਕ</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>ਇਸੇ ਕੰਪਿਊਟਰ &apos;ਤੇ ਸੇਵ ਹੈ। ਤੁਸੀਂ ਇਸਨੂੰ ਕਦੇ ਵੀ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਬਦਲ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>ਕਦਮ @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>ਆਪਣੇ ਕਾਰੋਬਾਰ ਬਾਰੇ ਦੱਸੋ</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>ਗਾਹਕ ਤੁਹਾਨੂੰ ਭੁਗਤਾਨ ਕਿਵੇਂ ਕਰਦੇ ਹਨ?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>ਇਹ ਤੁਹਾਡੇ ਇਨਵੌਇਸ ਦੇ ਸਿਖਰ &apos;ਤੇ ਦਿਸੇਗਾ।</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>ਵਿਕਲਪਿਕ। ਇਨਵੌਇਸ &apos;ਤੇ ਛਪਦਾ ਹੈ ਤਾਂ ਜੋ ਗਾਹਕ ਆਸਾਨੀ ਨਾਲ ਭੁਗਤਾਨ ਕਰ ਸਕਣ। ਬਾਅਦ ਵਿੱਚ ਜੋੜਨ ਲਈ ਖਾਲੀ ਛੱਡੋ।</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>ਕਾਰੋਬਾਰ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>ਜਿਵੇਂ ਸ਼ਰਮਾ ਟ੍ਰੇਡਰਜ਼</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (ਵਿਕਲਪਿਕ)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST ਰਜਿਸਟਰਡ ਨਹੀਂ ਹੋ ਤਾਂ ਖਾਲੀ ਛੱਡੋ</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ਫ਼ੋਨ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ਈਮੇਲ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ਪਤਾ</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>ਦੁਕਾਨ / ਇਮਾਰਤ, ਗਲੀ, ਇਲਾਕਾ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>ਸ਼ਹਿਰ</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>ਪਿੰਨਕੋਡ</translation>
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
        <translation>ਜਿਵੇਂ </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>ਬੈਂਕ ਖਾਤਾ</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>ਬੈਂਕ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>ਖਾਤਾ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC ਕੋਡ</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>ਸ਼ਾਖਾ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>ਰਾਜ</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>ਆਪਣਾ ਰਾਜ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>ਤੁਹਾਡੇ GSTIN ਤੋਂ ਭਰਿਆ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ਅੱਗੇ ਵਧੋ</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>ਸੈੱਟਅੱਪ ਪੂਰਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>ਬਦਲਾਅ ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>ਇਨਵੌਇਸ ਪ੍ਰੀਵਿਊ: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ਫ਼ਾਈਲਾਂ (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF ਪੰਨੇ</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>ਪੰਨਾ @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF ਤਿਆਰ ਹੋ ਰਹੀ ਹੈ…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF ਨਹੀਂ ਬਣ ਸਕੀ</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count ਪੰਨੇ</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>ਕਾਗਜ਼</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>ਪੰਨੇ ਦਾ ਆਕਾਰ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ਲੇਟਵਾਂ (ਲੈਂਡਸਕੇਪ)</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>ਇਸ ਤਰ੍ਹਾਂ ਸੇਵ ਕਰੋ…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ਪ੍ਰਿੰਟ</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>ਨਵਾਂ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>ਇਨਵੌਇਸ ਦੀ ਤਾਰੀਖ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>ਇਨਵੌਇਸ ਜਾਂਚੋ</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>ਆਈਟਮਾਂ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>ਮਾਤਰਾ</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>ਰੇਟ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ਕੁੱਲ</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>ਕੁੱਲ ਜੋੜ</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>ਪੇਮੈਂਟ ਦੇ ਵੇਰਵੇ</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>ਮਿਲੀ ਰਕਮ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>ਤਰੀਕਾ</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>ਸਟਾਕ ਅੱਪਡੇਟ ਕਰੋ ਅਤੇ PDF ਬਣਾਓ।</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>ਪੱਕਾ ਕਰੋ ਅਤੇ ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>ਗਾਹਕ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>ਨਾਮ, ਫ਼ੋਨ ਜਾਂ ਪਤੇ ਨਾਲ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>ਕੋਈ ਗਾਹਕ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>ਗਾਹਕ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>ਨਵਾਂ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>ਬਿੱਲ ਕਿਸਨੂੰ</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>ਆਈਟਮ ਜੋੜਨ ਤੋਂ ਪਹਿਲਾਂ ਗਾਹਕ ਚੁਣੋ, ਤਾਂ ਜੋ ਸਹੀ ਰਾਜ ਮੁਤਾਬਕ ਟੈਕਸ ਲੱਗੇ।</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ਗਾਹਕ</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>ਸਪਲਾਈ ਦੀ ਥਾਂ</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>ਨਾਮ ਜਾਂ GSTIN ਨਾਲ ਗਾਹਕ ਖੋਜੋ</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>ਮਾਤਰਾ ਅਤੇ ਕੀਮਤ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>ਆਈਟਮ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>ਟੈਕਸਯੋਗ</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>ਅਜੇ ਕੋਈ ਆਈਟਮ ਨਹੀਂ ਜੋੜੀ</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>ਬਿੱਲ ਕਿਸਨੂੰ</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>ਆਈਟਮਾਂ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>ਜਾਂਚ</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>ਆਈਟਮਾਂ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>ਸੇਵ ਕਰਨ ਤੋਂ ਪਹਿਲਾਂ ਟੈਕਸ, ਕੁੱਲ ਅਤੇ ਪੇਮੈਂਟ ਜਾਂਚ ਲਓ।</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>ਕੁੱਲ ਜੋੜ</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>ਇਨਵੌਇਸ ਦੀ ਤਾਰੀਖ</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>ਇਨਵੌਇਸ ਪ੍ਰੀਵਿਊ</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>ਇਨਵੌਇਸ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>ਸੇਵ ਕਰਨ &apos;ਤੇ ਸਟਾਕ ਅੱਪਡੇਟ ਹੋਵੇਗਾ ਅਤੇ ਇਨਵੌਇਸ ਪ੍ਰੀਵਿਊ ਖੁੱਲ੍ਹੇਗਾ।</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>ਆਈਟਮ ਖੋਜੋ, ਮਾਤਰਾ ਅਤੇ GST ਸਮੇਤ ਕੀਮਤ ਪੱਕੀ ਕਰੋ, ਫਿਰ ਇਨਵੌਇਸ ਵਿੱਚ ਜੋੜੋ।</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>ਪ੍ਰੋਡਕਟ ਜਾਂ ਸੇਵਾ</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>ਮਾਤਰਾ</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>ਵਿਕਰੀ ਕੀਮਤ (GST ਸਮੇਤ)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>ਵਿਕਰੀ ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>ਕੀਮਤ GST ਸਮੇਤ</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>ਟੈਕਸ ਸਮੇਤ ਪ੍ਰਤੀ ਯੂਨਿਟ ਕੀਮਤ ਪਾਓ</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>ਪ੍ਰਤੀ ਯੂਨਿਟ ਕੀਮਤ ਪਾਓ</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>ਪ੍ਰਤੀ ਯੂਨਿਟ, ਟੈਕਸ ਸਮੇਤ</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>ਪ੍ਰਤੀ ਯੂਨਿਟ</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>ਰਕਮ ਵਿੱਚ GST ਸ਼ਾਮਲ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST ਸਮੇਤ</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>ਲਾਈਨ ਆਈਟਮ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ਜੋੜੋ</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>ਲਾਈਨ ਦਾ ਕੁੱਲ</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>ਟੈਕਸਯੋਗ: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>ਕੁੱਲ: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>ਆਈਟਮ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>ਆਈਟਮ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>ਕੋਈ ਆਈਟਮ ਨਹੀਂ ਮਿਲੀ</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>ਲਾਈਨ ਆਈਟਮ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>ਪ੍ਰਤੀ ਯੂਨਿਟ ਕੀਮਤ (GST ਸਮੇਤ)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>ਪ੍ਰਤੀ ਯੂਨਿਟ ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>ਲਾਈਨ ਦਾ ਨਵਾਂ ਕੁੱਲ</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>ਆਈਟਮ ਅੱਪਡੇਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>ਪਿਛਲਾ ਮਹੀਨਾ</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>ਅਗਲਾ ਮਹੀਨਾ</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>ਕੋਈ ਤਾਰੀਖ ਨਹੀਂ ਚੁਣੀ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>ਪੇਮੈਂਟ ਲਓ</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>ਬਕਾਇਆ ਰਕਮ</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>ਭੁਗਤਾਨ ਰਕਮ</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>ਪੇਮੈਂਟ ਦਾ ਤਰੀਕਾ</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>ਹਵਾਲਾ (ਵਿਕਲਪਿਕ)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>ਜਿਵੇਂ UPI ID, ਚੈੱਕ ਨੰ.</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>ਇਸ ਪੇਮੈਂਟ ਤੋਂ ਬਾਅਦ ਇਨਵੌਇਸ &apos;ਪੇਡ&apos; ਹੋ ਜਾਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>ਗਾਹਕ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>ਗਾਹਕ / ਕੰਪਨੀ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (ਵਿਕਲਪਿਕ)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>ਬਿਲਿੰਗ ਰਾਜ</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>ਰਾਜ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>ਬਿਲਿੰਗ ਪਤਾ</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 ਅੰਕ, ਸਿਰਫ਼ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>ਅੱਪਡੇਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>ਬਿੱਲ ਆਫ਼ ਸਪਲਾਈ</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>ਟੈਕਸ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>ਐਸਟੀਮੇਟ</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>ਪ੍ਰੋਫਾਰਮਾ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>ਡਿਲੀਵਰੀ ਚਲਾਨ</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>ਕ੍ਰੈਡਿਟ ਨੋਟ</translation>
    </message>
    <message>
        <source>Debit Note</source>
        <translation>ਡੈਬਿਟ ਨੋਟ</translation>
    </message>
    <message>
        <source>Please select a customer first.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਪਹਿਲਾਂ ਗਾਹਕ ਚੁਣੋ।</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>ਮਾਤਰਾ ਸਿਫ਼ਰ ਤੋਂ ਵੱਧ ਹੋਣੀ ਚਾਹੀਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>ਮਾਤਰਾ ਅਤੇ ਕੀਮਤ ਸਿਫ਼ਰ ਤੋਂ ਵੱਧ ਹੋਣੀਆਂ ਚਾਹੀਦੀਆਂ ਹਨ।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName ਲਈ ਸਿਰਫ਼ @currentStock @unitOfMeasure ਉਪਲਬਧ ਹੈ। ਇਨਵੌਇਸ ਵਿੱਚ ਪਹਿਲਾਂ ਹੀ @value @unitOfMeasure2 ਹੈ।</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName ਦੀ ਮਾਤਰਾ ਪਹਿਲਾਂ ਵਾਲੀ ਲਾਈਨ ਵਿੱਚ ਜੋੜ ਦਿੱਤੀ।</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>ਅਸਲ ਆਈਟਮ ਨਹੀਂ ਮਿਲੀ।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName ਲਈ ਸਿਰਫ਼ @currentStock @unitOfMeasure ਉਪਲਬਧ ਹੈ।</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਇਨਵੌਇਸ ਲੋਡ ਹੋਣ ਤੱਕ ਉਡੀਕ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਚੱਲ ਰਿਹਾ ਸੇਵ ਪੂਰਾ ਹੋਣ ਤੱਕ ਉਡੀਕ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>ਇਨਵੌਇਸ @invoiceNumber ਸੇਵ ਹੋ ਗਿਆ, ਪਰ ਸੂਚੀ ਰਿਫ੍ਰੈਸ਼ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber ਸੇਵ ਹੋ ਗਿਆ, ਪਰ ਸੂਚੀ ਰਿਫ੍ਰੈਸ਼ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>ਖਾਲੀ ਜਾਂ ਬਿਨਾਂ ਗਾਹਕ ਵਾਲਾ ਇਨਵੌਇਸ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਦਾ</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ਰਕਮ ਪਾਓ</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>ਇਨਵੌਇਸ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>ਇਨਵੌਇਸ @invoiceNumber ਸੇਵ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>ਖਾਲੀ ਜਾਂ ਬਿਨਾਂ ਗਾਹਕ ਵਾਲਾ ਦਸਤਾਵੇਜ਼ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਦਾ</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>ਦਸਤਾਵੇਜ਼ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber ਸੇਵ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>ਇਨਵੌਇਸ ਅੱਪਡੇਟ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>ਇਨਵੌਇਸ @invoiceNumber ਅੱਪਡੇਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>ਸਿਰਫ਼ ਐਸਟੀਮੇਟ, ਪ੍ਰੋਫਾਰਮਾ ਇਨਵੌਇਸ ਅਤੇ ਡਿਲੀਵਰੀ ਚਲਾਨ ਹੀ ਬਦਲੇ ਜਾ ਸਕਦੇ ਹਨ</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>ਇਹ ਦਸਤਾਵੇਜ਼ ਪਹਿਲਾਂ ਹੀ ਬਦਲਿਆ ਜਾ ਚੁੱਕਾ ਹੈ</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>ਇਸ ਦਸਤਾਵੇਜ਼ ਦਾ ਗਾਹਕ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>ਬਦਲਾਅ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>ਗਾਹਕ ਜਾਂ ਕੰਪਨੀ ਪ੍ਰੋਫਾਈਲ ਨਹੀਂ ਮਿਲੀ</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>ਇਨਵੌਇਸ ਦੀ ਕਾਪੀ ਨਹੀਂ ਬਣ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber ਵਜੋਂ ਕਾਪੀ ਬਣੀ</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>ਇਨਵੌਇਸ ਰੱਦ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>ਕੋਈ ਸਰਗਰਮ ਕੰਪਨੀ ਪ੍ਰੋਫਾਈਲ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>ਇੰਪੋਰਟ ਕੀਤੇ ਆਰਡਰ ਵਿੱਚ ਕੋਈ ਆਈਟਮ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>ਇੰਪੋਰਟ ਕੀਤੇ ਆਰਡਰ ਤੋਂ ਇਨਵੌਇਸ ਨਹੀਂ ਬਣ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>ਇੰਪੋਰਟ ਕੀਤੇ ਆਰਡਰ ਤੋਂ ਇਨਵੌਇਸ @docNumber ਬਣਿਆ</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>ਕੰਪਲਾਇੰਸ ਵੇਰਵੇ ਅੱਪਡੇਟ ਨਹੀਂ ਹੋ ਸਕੇ: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>ਕੰਪਲਾਇੰਸ ਵੇਰਵੇ ਅੱਪਡੇਟ ਹੋ ਗਏ</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>ਇਨਵੌਇਸ ਡਿਲੀਟ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>ਸੂਚੀ ਰਿਫ੍ਰੈਸ਼ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>ਇਨਵੌਇਸ @invoiceNumber ਡਿਲੀਟ ਹੋ ਗਿਆ ਅਤੇ ਸਟਾਕ ਵਾਪਸ ਆ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>ਪੇਮੈਂਟ ਦਰਜ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>ਪੇਮੈਂਟ ਦਰਜ ਹੋ ਗਈ, ਪਰ ਸੂਚੀ ਰਿਫ੍ਰੈਸ਼ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount ਦੀ ਪੇਮੈਂਟ ਦਰਜ ਹੋ ਗਈ</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>ਖੁੱਲ੍ਹੇ ਇਨਵੌਇਸਾਂ &apos;ਤੇ ਕੁਝ ਬਕਾਇਆ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>ਗਾਹਕ ਦੀ ਪੇਮੈਂਟ ਦਰਜ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>ਗਾਹਕ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>ਆਈਟਮ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>ਗਾਹਕ ਜੋੜ ਦਿੱਤਾ ਗਿਆ</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>ਗਾਹਕ ਅੱਪਡੇਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>ਇਸ ਗਾਹਕ ਦੇ @count ਇਨਵੌਇਸ ਹਨ। ਪਹਿਲਾਂ ਇਨਵੌਇਸ ਡਿਲੀਟ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>ਗਾਹਕ ਹਟਾ ਦਿੱਤਾ ਗਿਆ</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>ਆਈਟਮ ਜੋੜ ਦਿੱਤੀ ਗਈ</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>ਆਈਟਮ ਅੱਪਡੇਟ ਹੋ ਗਈ</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>ਇਹ ਆਈਟਮ @count ਇਨਵੌਇਸ ਲਾਈਨਾਂ ਵਿੱਚ ਹੈ। ਪਹਿਲਾਂ ਇਨਵੌਇਸਾਂ ਵਿੱਚੋਂ ਹਟਾਓ।</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>ਆਈਟਮ ਹਟਾ ਦਿੱਤੀ ਗਈ</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName ਦਾ ਸਟਾਕ ਹੁਣ @newStock ਹੈ</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName ਲੋੜੀਂਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>ਰਾਜ ਲੋੜੀਂਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>ਸਹੀ GST ਰਾਜ ਕੋਡ ਪਾਓ</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>ਸਹੀ 15 ਅੱਖਰਾਂ ਦਾ GSTIN ਪਾਓ</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN ਵਿੱਚ ਰਾਜ ਕੋਡ ਗਲਤ ਹੈ</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN ਦਾ ਰਾਜ ਕੋਡ ਬਿਲਿੰਗ ਰਾਜ ਨਾਲ ਮਿਲਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>ਸਹੀ 10 ਅੰਕਾਂ ਦਾ ਭਾਰਤੀ ਮੋਬਾਈਲ ਨੰਬਰ ਪਾਓ</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>ਸਹੀ 6 ਅੰਕਾਂ ਦਾ ਪਿੰਨਕੋਡ ਪਾਓ</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>ਸਹੀ ਈਮੇਲ ਪਤਾ ਪਾਓ</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 ਜਾਂ 8 ਅੰਕਾਂ ਦਾ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>ਸਹੀ UPI ID ਪਾਓ</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>ਸਹੀ IFSC ਕੋਡ ਪਾਓ</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName ਸਹੀ ਪ੍ਰਤੀਸ਼ਤ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 ਤੋਂ 100 ਦੇ ਵਿਚਕਾਰ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName ਸਹੀ ਨੰਬਰ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName ਰਿਣਾਤਮਕ ਨਹੀਂ ਹੋ ਸਕਦਾ</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName ਸਿਫ਼ਰ ਤੋਂ ਵੱਧ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ਹੋਮ</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>ਅੱਜ ਦੀ ਝਲਕ</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>ਬਿੱਲ</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>ਇਨਵੌਇਸ, ਐਸਟੀਮੇਟ, ਚਲਾਨ</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>ਕਿਸ ਵੱਲ ਕਿੰਨਾ ਬਕਾਇਆ</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>ਆਈਟਮਾਂ ਅਤੇ ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>ਪ੍ਰੋਡਕਟ, ਕੀਮਤਾਂ, ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>ਖਰੀਦ</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>ਸਪਲਾਇਰ ਅਤੇ ਉਹਨਾਂ ਦੇ ਬਿੱਲ</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>ਖਰਚੇ ਅਤੇ ਤਨਖਾਹ</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>ਦੁਕਾਨ ਦੇ ਖਰਚੇ ਅਤੇ ਸਟਾਫ਼ ਦੀ ਤਨਖਾਹ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>ਰਿਪੋਰਟਾਂ</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, ਮੁਨਾਫਾ, ਪੇਮੈਂਟ</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>ਮੈਸੇਜ</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp ਰਿਮਾਈਂਡਰ, ਵਾਲਿਟ</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>ਕਾਰੋਬਾਰ, ਟੈਂਪਲੇਟ, ਬੈਕਅੱਪ</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>ਮੇਰਾ ਕਾਰੋਬਾਰ</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST ਸੈੱਟ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST ਰਜਿਸਟਰਡ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>ਸਾਈਨ ਆਉਟ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>ਕੁਝ ਡਾਟਾ ਲੋਡ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>ਵਰਕਸਪੇਸ ਲੋਡ ਹੋ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>ਤੁਹਾਡਾ ਵਰਕਸਪੇਸ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label ਲੋੜੀਂਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>ਸਹੀ ਈਮੇਲ ਪਾਓ</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>ਪਿੰਨਕੋਡ 6 ਅੰਕਾਂ ਦਾ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID ਇਸ ਤਰ੍ਹਾਂ ਹੁੰਦੀ ਹੈ: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 ਅੱਖਰਾਂ ਦਾ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>ਕਾਰੋਬਾਰ ਦਾ ਨਾਮ ਅਤੇ ਰਾਜ ਲੋੜੀਂਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>ਸਭ ਤਿਆਰ ਹੈ!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਸੇਵ ਹੋ ਗਈ।</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕੀ</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>ਪ੍ਰਿੰਟ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF ਸੇਵ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>ਸੇਵ ਕਰਨ ਲਈ ਕੁਝ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ਕੋਈ ਫ਼ਾਈਲ ਨਹੀਂ ਚੁਣੀ</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF ਇੱਥੇ ਸੇਵ ਹੋਈ: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>ਫ਼ੋਨ ਨਹੀਂ ਦਿੱਤਾ</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>ਪਤਾ ਨਹੀਂ ਦਿੱਤਾ</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>ਗੈਰ-ਰਜਿਸਟਰਡ • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>ਮਾਤਰਾ: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>ਕੁੱਲ: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>ਟੈਕਸਯੋਗ: ₹@taxableValue</translation>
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
        <translation>ਡ੍ਰਾਫਟ @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>ਗਾਹਕ ਚੁਣਿਆ ਗਿਆ</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>ਕੋਈ ਗਾਹਕ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>ਅੱਗੇ ਵਧਣ ਲਈ ਗਾਹਕ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>ਗਾਹਕ ਚੁਣੋ ਅਤੇ ਆਈਟਮਾਂ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>ਘੱਟੋ-ਘੱਟ ਇੱਕ ਆਈਟਮ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>ਗਾਹਕ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>ਰਾਜ ਦੇ ਅੰਦਰ ਲੈਣ-ਦੇਣ</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>ਅੰਤਰ-ਰਾਜੀ ਲੈਣ-ਦੇਣ</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>ਤੁਹਾਡੇ ਕਾਰੋਬਾਰ ਦਾ GSTIN ਨਹੀਂ ਹੈ, ਇਸ ਲਈ ਇਸ ਬਿੱਲ &apos;ਤੇ GST ਨਹੀਂ ਲੱਗੇਗਾ।</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>ਇਸ ਇਨਵੌਇਸ &apos;ਤੇ CGST ਅਤੇ SGST ਲੱਗੇਗਾ।</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>ਇਸ ਇਨਵੌਇਸ &apos;ਤੇ IGST ਲੱਗੇਗਾ।</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST ਨਹੀਂ</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>ਗੈਰ-ਰਜਿਸਟਰਡ</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN ਦਾ ਰਾਜ ਕੋਡ (@gstin) ਬਿਲਿੰਗ ਰਾਜ (@billingStateCode) ਨਾਲ ਨਹੀਂ ਮਿਲਦਾ। ਕਿਰਪਾ ਕਰਕੇ ਸਪਲਾਈ ਦੀ ਥਾਂ ਜਾਂਚੋ।</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>ਉਪ-ਜੋੜ</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>ਉਪ-ਜੋੜ (ਟੈਕਸਯੋਗ)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>ਕੁੱਲ CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>ਕੁੱਲ SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>ਕੁੱਲ IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>ਕੁੱਲ CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>ਰਾਊਂਡ ਆਫ਼</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber &apos;ਤੇ @invoiceItems ਆਈਟਮ</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber &apos;ਤੇ @invoiceItems ਆਈਟਮਾਂ</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>ਗਾਹਕ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>ਲਾਈਨ ਆਈਟਮਾਂ ਜੋੜੀਆਂ</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST ਸਮੇਤ | @gstRate% GST | ਸਟਾਕ @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | ਸਟਾਕ @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>ਆਈਟਮ ਚੁਣੋ</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST ਸਮੇਤ</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>ਇਸ ਆਈਟਮ ਦਾ ਸਿਰਫ਼ @currentStock @unitOfMeasure ਉਪਲਬਧ ਹੈ।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>ਸਿਰਫ਼ @currentStock @unitOfMeasure ਉਪਲਬਧ</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>ਲਾਗੂ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>ਇਨਵੌਇਸ ਨੰ.</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>ਇਨਵੌਇਸ ਦੀ ਤਾਰੀਖ</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>ਸਪਲਾਈ ਦੀ ਥਾਂ</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ਜਨਵਰੀ</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ਫ਼ਰਵਰੀ</translation>
    </message>
    <message>
        <source>March</source>
        <translation>ਮਾਰਚ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ਅਪ੍ਰੈਲ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>ਮਈ</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ਜੂਨ</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ਜੁਲਾਈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ਅਗਸਤ</translation>
    </message>
    <message>
        <source>September</source>
        <translation>ਸਤੰਬਰ</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ਅਕਤੂਬਰ</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ਨਵੰਬਰ</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ਦਸੰਬਰ</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>ਪੂਰੀ ਰਕਮ</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>ਅੱਧੀ</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>ਪੇਮੈਂਟ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>ਬੈਂਕ ਟ੍ਰਾਂਸਫਰ</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>ਨਕਦ</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>ਕ੍ਰੈਡਿਟ ਕਾਰਡ</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>ਚੈੱਕ</translation>
    </message>
    <message>
        <source>Amount exceeds balance due</source>
        <translation>ਰਕਮ ਬਕਾਏ ਤੋਂ ਵੱਧ ਹੈ</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>ਗਾਹਕ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>ਇਸੇ ਨਾਮ ਅਤੇ ਫ਼ੋਨ ਵਾਲਾ ਗਾਹਕ ਪਹਿਲਾਂ ਹੀ ਮੌਜੂਦ ਹੈ।</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>ਐਪ ਦੀ ਭਾਸ਼ਾ: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>ਐਪ ਦੀ ਭਾਸ਼ਾ: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>ਅੱਪਡੇਟ ਉਪਲਬਧ ਹੈ</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>ਨਵਾਂ ਕੀ ਹੈ</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ਬਾਅਦ ਵਿੱਚ</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>ਖੁਦ ਡਾਊਨਲੋਡ ਕਰੋ</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>ਅੱਪਡੇਟ ਇੰਸਟਾਲ ਕਰੋ</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>ਤੁਸੀਂ ਪਹਿਲਾਂ ਹੀ ਨਵੇਂ ਵਰਜ਼ਨ &apos;ਤੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>ਅੱਪਡੇਟ ਡਾਊਨਲੋਡ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਕਿਰਪਾ ਕਰਕੇ ਖੁਦ ਡਾਊਨਲੋਡ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>ਸਾਈਨ-ਇਨ ਪੂਰਾ ਨਹੀਂ ਹੋਇਆ। ਇੰਟਰਨੈੱਟ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ ਅਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>ਸਾਈਨ ਇਨ ਹੋ ਗਿਆ, ਪਰ ਵਰਕਸਪੇਸ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>Tarvellon ਇਸ ਡਾਟਾ ਫ਼ਾਈਲ ਨਾਲ ਪਹਿਲਾਂ ਹੀ ਖੁੱਲ੍ਹਾ ਹੈ।</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>ਇਹ ਡਾਟਾ ਫ਼ਾਈਲ Tarvellon ਦੇ ਨਵੇਂ ਵਰਜ਼ਨ ਨਾਲ ਬਣੀ ਹੈ (ਸਕੀਮਾ @version)। ਕਿਰਪਾ ਕਰਕੇ Tarvellon ਅੱਪਡੇਟ ਕਰੋ।</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>ਡਾਟਾ ਫ਼ਾਈਲ @path ਖ਼ਰਾਬ ਹੈ, ਇਸ ਲਈ Tarvellon ਇਸਨੂੰ ਨਹੀਂ ਖੋਲ੍ਹੇਗਾ। ਫ਼ਾਈਲ ਵਿੱਚ ਕੋਈ ਬਦਲਾਅ ਨਹੀਂ ਕੀਤਾ ਗਿਆ।</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>ਡਾਟਾ ਫ਼ਾਈਲ @path ਵਿੱਚ ਲਿਖਿਆ ਨਹੀਂ ਜਾ ਸਕਦਾ: ਫ਼ਾਈਲ ਜਾਂ ਉਸਦਾ ਫੋਲਡਰ ਸਿਰਫ਼ ਪੜ੍ਹਨ ਲਈ ਹੈ।</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ਤਾਰੀਖ਼ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>ਇਹ ਦਸਤਾਵੇਜ਼ ਹੁਣ ਮੌਜੂਦ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>ਤੁਹਾਡਾ ਡਾਟਾ ਲੋਡ ਨਹੀਂ ਹੋ ਸਕਿਆ, ਇਸ ਲਈ ਸੇਵ ਕਰਨਾ ਰੋਕਿਆ ਗਿਆ ਹੈ: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>ਕਿਸੇ ਲਾਈਨ ਵਿੱਚ ਮਾਤਰਾ, ਕੀਮਤ ਜਾਂ ਰਕਮ ਗਲਤ ਹੈ</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>ਦਸਤਾਵੇਜ਼ ਦੇ ਕੁੱਲ ਜੋੜ ਸਹੀ ਨਹੀਂ ਹਨ</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>ਇਹ ਗਾਹਕ ਹੁਣ ਮੌਜੂਦ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>ਇਹ ਆਈਟਮ ਹੁਣ ਮੌਜੂਦ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਗਾਹਕ ਦਾ ਨਾਮ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਈਟਮ ਦਾ ਨਾਮ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST ਅਤੇ ਸੈੱਸ ਦੀ ਦਰ 0 ਤੋਂ 100 ਵਿਚਕਾਰ ਹੋਣੀ ਚਾਹੀਦੀ ਹੈ</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ਕੀਮਤਾਂ ਅਤੇ ਸਟਾਕ ਪੱਧਰ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count ਪ੍ਰੋਡਕਟ/ਆਈਟਮ ਐਕਸਪੋਰਟ ਕੀਤੇ ਗਏ</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count ਕਤਾਰਾਂ ਛੱਡੀਆਂ: @invalid ਗਲਤ (ਕਤਾਰ @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count ਕਤਾਰਾਂ ਛੱਡੀਆਂ: @invalid ਗਲਤ (ਕਤਾਰ @rows), @present ਪਹਿਲਾਂ ਤੋਂ ਮੌਜੂਦ</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count ਕਤਾਰਾਂ ਛੱਡੀਆਂ: @present ਪਹਿਲਾਂ ਤੋਂ ਮੌਜੂਦ</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount ਇਨਵੌਇਸ ਐਕਸਪੋਰਟ ਲਈ ਤਿਆਰ</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕੀ: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file ਮੌਜੂਦ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file ਵਿੱਚ @part ਹਿੱਸਾ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file ਵਿੱਚ ਸ਼ੀਟ @index ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file ਵਿੱਚ ਕੋਈ ਸ਼ੀਟ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file ਵਿੱਚ @limit ਤੋਂ ਵੱਧ zip ਐਂਟਰੀਆਂ ਹਨ</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file ਪੁਰਾਣੀ .xls ਵਰਕਬੁੱਕ ਹੈ: ਇਸਨੂੰ .xlsx ਵਜੋਂ ਸੇਵ ਕਰਕੇ ਦੁਬਾਰਾ ਇੰਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file ਪਾਸਵਰਡ ਨਾਲ ਬੰਦ ਹੈ</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB ਤੋਂ ਵੱਡੀ ਹੈ</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx ਵਰਕਬੁੱਕ ਨਹੀਂ ਹੈ ਜਾਂ ਖਰਾਬ ਹੈ (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file ਪੜ੍ਹਨ ਲਈ ਬਹੁਤ ਵੱਡੀ ਹੈ</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file ਵਿੱਚ ਸ਼ੀਟ &quot;@sheet&quot; ਦਾ ਨਾਂ ਹੈ, ਪਰ ਉਸਦਾ ਹਿੱਸਾ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file ਵਿੱਚ store ਜਾਂ deflate ਤੋਂ ਇਲਾਵਾ ਹੋਰ compression ਤਰੀਕਾ ਹੈ</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices ਇਨਵੌਇਸ ਇੱਥੇ ਐਕਸਪੋਰਟ ਹੋਏ:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part ਪੜ੍ਹਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part ਵਿੱਚ DOCTYPE ਹੈ, ਜੋ ਵਰਕਬੁੱਕ ਵਿੱਚ ਕਦੇ ਨਹੀਂ ਹੁੰਦਾ</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part ਆਖਰੀ ਹਿੱਸੇ ਤੋਂ ਪਹਿਲਾਂ ਖਤਮ ਹੁੰਦਾ ਹੈ: ਫਾਈਲ ਅਧੂਰੀ ਹੈ</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part ਵਿੱਚ ਇੱਕੋ ਟੈਕਸਟ @limit MiB ਤੋਂ ਵੱਡਾ ਹੈ</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part ਖੁੱਲ੍ਹ ਕੇ @limit MiB ਤੋਂ ਵੱਡਾ ਹੋ ਜਾਂਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (ਲਾਈਨ @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place ਵਿੱਚ @limit ਤੋਂ ਵੱਧ ਸੈੱਲ ਹਨ</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: ਸੈੱਲ @cell, XFD1048576 ਤੋਂ ਅੱਗੇ ਹੈ</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value ਨੰਬਰ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>ਸਾਰੇ ਉਪਲਬਧ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>ਅਚਾਨਕ ਗੜਬੜ ਹੋਈ: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>ਇੱਕ ਹੋਰ ਇੰਪੋਰਟ ਅਜੇ ਚੱਲ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>ਫੋਲਡਰ @path ਨਹੀਂ ਬਣ ਸਕਿਆ</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>ਆਪਣੀ ਤਾਰੀਖ ਦੀ ਮਿਆਦ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>ਸਾਰੇ ਇਨਵੌਇਸ, ਇਹ ਹਫ਼ਤਾ, ਇਹ ਮਹੀਨਾ ਜਾਂ ਆਪਣੀ ਤਾਰੀਖ ਦੀ ਮਿਆਦ ਚੁਣੋ।</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>ਦਸਤਾਵੇਜ਼ @number, ਕਾਲਮ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>ਮਿਆਦ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>ਆਖਰੀ ਤਾਰੀਖ</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>ਇਨਵੌਇਸ ਐਕਸਪੋਰਟ</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>ਐਕਸਪੋਰਟ ਦੀ ਮਿਆਦ</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>ਐਕਸਪੋਰਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>ਇਨਵੌਇਸ ਸਾਰ ਅਤੇ GST ਆਈਟਮ ਵੇਰਵੇ Excel ਵਿੱਚ ਐਕਸਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) ਵਿੱਚ ਐਕਸਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel ਫਾਈਲ ਨਹੀਂ ਬਣ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>ਟੈਂਪਲੇਟ ਨਹੀਂ ਬਣ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel ਬਣ ਰਹੀ ਹੈ...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>ਇੰਪੋਰਟ ਨਹੀਂ ਹੋਇਆ: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>ਐਕਸਪੋਰਟ ਲਈ ਕੋਈ ਗਾਹਕ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>ਡਾਕੂਮੈਂਟਸ ਫੋਲਡਰ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset ਲਈ ਕੋਈ ਇਨਵੌਇਸ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>ਐਕਸਪੋਰਟ ਲਈ ਕੋਈ ਪ੍ਰੋਡਕਟ/ਆਈਟਮ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>ਮੈਮਰੀ ਘੱਟ ਹੈ</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>ਕਤਾਰ @row, ਕਾਲਮ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>ਤਾਰੀਖਾਂ ਦੀ ਮਿਆਦ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;</source>
        <translation>ਸ਼ੀਟ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;, cell @cell: @problem</source>
        <translation>ਸ਼ੀਟ &quot;@sheet&quot;, ਸੈੱਲ @cell: @problem</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>ਸ਼ੁਰੂ ਦੀ ਤਾਰੀਖ</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>ਇਸ ਮਿਆਦ ਵਿੱਚ @count ਇਨਵੌਇਸ ਲਾਈਨਾਂ ਹਨ; ਇੱਕ ਸ਼ੀਟ ਵਿੱਚ ਵੱਧ ਤੋਂ ਵੱਧ 1,048,575 ਆਉਂਦੀਆਂ ਹਨ। ਛੋਟੀ ਮਿਆਦ ਐਕਸਪੋਰਟ ਕਰੋ।</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>ਵਰਕਬੁੱਕ ਖਾਲੀ ਬਣੀ</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>ਸੈੱਲ @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>ਆਰਜ਼ੀ ਫੋਲਡਰ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>ਸਾਂਝਾ ਟੈਕਸਟ @index ਮੌਜੂਦ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>ਸ਼ੀਟ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>ਰਕਮ ਸਹੀ ਨੰਬਰ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>ਟੈਕਸਟ 32,767 ਅੱਖਰਾਂ ਤੋਂ ਲੰਮਾ ਹੈ</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>ਵਰਕਬੁੱਕ ਨਹੀਂ ਬਣ ਸਕਦੀ</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>ਵਰਕਬੁੱਕ ਲਿਖੀ ਨਹੀਂ ਜਾ ਸਕਦੀ</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count ਗਾਹਕ ਐਕਸਪੋਰਟ ਕੀਤੇ ਗਏ</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>ਤੁਰੰਤ ਕੰਮ</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>ਰੋਜ਼ ਦੇ ਸਾਰੇ ਕੰਮ, ਬੱਸ ਇੱਕ ਕਲਿੱਕ &apos;ਤੇ</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>ਗਾਹਕ ਦਾ ਬਿੱਲ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>ਚਾਲੂ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ਖੜ੍ਹਾ ਪੰਨਾ</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>ਫੋਲਡਰ @folder ਨਹੀਂ ਬਣ ਸਕਿਆ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count ਇਨਵੌਇਸ PDF ਇੱਥੇ ਬਣਾਏ ਗਏ:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder ਵਿੱਚ @total ਵਿੱਚੋਂ @written ਫ਼ਾਈਲਾਂ</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>ਚਾਲੂ ਡਿਜ਼ਾਈਨ: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>ਸਾਰੇ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ਦਿੱਖ</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>ਲਾਗੂ ਕੀਤਾ: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>ਬ੍ਰਾਂਡ ਰੰਗ</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>ਆਪਣੇ ਇਨਵੌਇਸ ਦਾ ਡਿਜ਼ਾਈਨ, ਰੰਗ ਅਤੇ ਬ੍ਰਾਂਡਿੰਗ ਵੇਖੋ ਅਤੇ ਆਪਣੇ ਹਿਸਾਬ ਨਾਲ ਬਦਲੋ।</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>ਲੋਗੋ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>ਫਿਲਟਰ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>ਖੋਜ ਸਾਫ਼ ਕਰੋ</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>ਕੰਪਨੀ ਲੋਗੋ</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>ਤਾਰੀਖ਼ ਸੀਮਾ</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>ਲੋਗੋ ਕਾਪੀ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>ਇਨਵੌਇਸ PDF ਨਹੀਂ ਬਣ ਸਕੇ: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>ਪਸੰਦ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>ਇਨਵੌਇਸ PDF ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>ਚੁਣੀਆਂ ਤਾਰੀਖ਼ਾਂ ਦੇ ਇਨਵੌਇਸ ਦੀਆਂ PDF ਫ਼ਾਈਲਾਂ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>ਬਣ ਰਹੇ ਹਨ @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>ਤੁਹਾਡੀ PDF ਦੇ ਹੈਡਰ ਅਤੇ ਖ਼ਾਸ ਹਿੱਸਿਆਂ ਲਈ।</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ਤਸਵੀਰਾਂ</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>ਪ੍ਰਿੰਟ 'ਤੇ ਲੋਗੋ ਲਗਾਓ</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>ਇਨਵੌਇਸ ਟੈਂਪਲੇਟ</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ਲੋਗੋ</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>ਚੁਣੀਆਂ ਤਾਰੀਖ਼ਾਂ ਵਿੱਚ ਕੋਈ ਇਨਵੌਇਸ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>ਇਨ੍ਹਾਂ ਤਾਰੀਖ਼ਾਂ ਵਿੱਚ ਕੋਈ ਇਨਵੌਇਸ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>ਕੋਈ ਟੈਂਪਲੇਟ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDF ਬਣ ਗਏ</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>ਭੁਗਤਾਨ ਹੋਇਆ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ਝਲਕ</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>ਵੇਖੋ ਇਸ ਟੈਂਪਲੇਟ ਨਾਲ ਤੁਹਾਡੇ ਇਨਵੌਇਸ ਕਿਵੇਂ ਦਿਸਣਗੇ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>ਪਸੰਦ ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>ਟੈਂਪਲੇਟ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>ਚੁਣਿਆ ਰੰਗ</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>ਚੌਰਸ ਜਾਂ 200x80px PNG</translation>
    </message>
    <message>
        <source>Template Preview</source>
        <translation>ਟੈਂਪਲੇਟ ਝਲਕ</translation>
    </message>
    <message>
        <source>Template Settings</source>
        <translation>ਟੈਂਪਲੇਟ ਸੈਟਿੰਗ</translation>
    </message>
    <message>
        <source>Text-only header</source>
        <translation>ਸਿਰਫ਼ ਲਿਖਤ ਵਾਲਾ ਹੈਡਰ</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>ਡਾਕੂਮੈਂਟ ਫੋਲਡਰ ਦਾ ਪਤਾ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>ਥਰਮਲ</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>ਖੋਜ ਜਾਂ ਫਾਰਮੈਟ ਫਿਲਟਰ ਬਦਲ ਕੇ ਵੇਖੋ।</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ਅਣਜਾਣ</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>ਆਪਣੀ ਲੋਗੋ ਤਸਵੀਰ ਅੱਪਲੋਡ ਕਰੋ</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>ਦਸਤਾਵੇਜ਼ਾਂ 'ਤੇ ਵਿਖਾਉਣ ਲਈ ਆਪਣਾ ਲੋਗੋ ਅੱਪਲੋਡ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>ਆਈਟਮ #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>ਫ਼ੋਨ: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ਡਰਾਫ਼ਟ</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>ਸਪਲਾਇਰ ਨੂੰ ਭੇਜਿਆ</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>ਮਾਲ ਮਿਲ ਗਿਆ</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ਰੱਦ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ਸੋਧੋ</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>ਭੇਜਿਆ ਵਜੋਂ ਮਾਰਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>ਮਿਲ ਗਿਆ ਵਜੋਂ ਮਾਰਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ ਵਿੱਚ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; ਮਿਟਾਉਣਾ ਹੈ? ਇਹ ਵਾਪਸ ਨਹੀਂ ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>ਬਦਲਿਆ ਜਾ ਰਿਹਾ ਹੈ: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items ਆਈਟਮ • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਇਨਵੌਇਸ ਨੰਬਰ ਪਾਓ</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>ਨੋਟ: @notes</translation>
    </message>
    <message>
        <source>Ref PO: @poNumber</source>
        <translation>ਹਵਾਲਾ PO: @poNumber</translation>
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
        <translation>ਟੈਕਸਯੋਗ ਰਕਮ</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>ਸੈੱਸ</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>ਕੁੱਲ ਟੈਕਸ</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>ਖਰੀਦ ਆਰਡਰ ਸੋਧੋ – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>ਖਰੀਦ ਆਰਡਰ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>ਮਾਤਰਾ: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>ਕੁੱਲ: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>ਸਪਲਾਇਰ ਚੁਣੋ ਅਤੇ ਆਈਟਮਾਂ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ ਸੋਧੋ – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>ਖਰੀਦ ਮੁੱਲ (GST ਸਮੇਤ)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>ਮੁੱਲ (GST ਸਮੇਤ)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>ਮੁੱਲ (GST ਤੋਂ ਬਿਨਾਂ)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>ਟੈਕਸ ਸਮੇਤ ਮੁੱਲ</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>ਟੈਕਸ ਸਮੇਤ</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>ਟੈਕਸ ਤੋਂ ਬਿਨਾਂ</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST ਤੋਂ ਬਿਨਾਂ</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% ਟੈਕਸ</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>ਟੈਕਸ: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>ਕੁੱਲ: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>ਸਾਰੀ ਜ਼ਰੂਰੀ ਜਾਣਕਾਰੀ ਭਰੋ</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>ਆਈਟਮ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>ਭੇਜਿਆ</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>ਮਿਲ ਗਿਆ</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>ਖਰੀਦ ਆਰਡਰ ਬਣਾਓ ਅਤੇ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>ਨਵਾਂ PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>ਖਰੀਦ ਆਰਡਰ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>ਕੋਈ ਖਰੀਦ ਆਰਡਰ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>ਸਪਲਾਇਰ ਇਨਵੌਇਸ ਅਤੇ ਖਰੀਦ ਦਾ ਹਿਸਾਬ ਰੱਖੋ</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>ਖਰੀਦ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>ਕੋਈ ਖਰੀਦ ਇਨਵੌਇਸ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI ਵਿੱਚ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>ਖਰੀਦ ਆਰਡਰ</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>ਸਪਲਾਇਰ</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>ਆਰਡਰ ਕੁੱਲ</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>ਸਪਲਾਇਰ ਇਨਵੌਇਸ ਨੰਬਰ *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>ਸਪਲਾਇਰ ਦਾ ਇਨਵੌਇਸ ਨੰਬਰ ਪਾਓ</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>ਖਰੀਦ ਆਰਡਰ ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>ਟੈਕਸ: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>ਇਨਵੌਇਸ ਨੰਬਰ *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>ਸਪਲਾਇਰ *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>ਸਪਲਾਇਰ ਖੋਜੋ ਅਤੇ ਚੁਣੋ...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>ਮੁੱਲ ਕਿਵੇਂ ਪਾਉਣਾ:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>ਆਈਟਮ ਖੋਜੋ ਅਤੇ ਚੁਣੋ...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>ਟੈਕਸ %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>ਆਈਟਮ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>ਸਪਲਾਇਰ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>ਸਪਲਾਇਰ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>ਕੋਈ ਸਪਲਾਇਰ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO ਅੱਪਡੇਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>ਸਪਲਾਇਰ ਦਾ ਨਾਮ ਜ਼ਰੂਰੀ ਹੈ</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਤਾਰੀਖ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>ਖਰੀਦ ਦਾ ਡਾਟਾ ਲੋਡ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>ਸਪਲਾਇਰ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>ਸਪਲਾਇਰ ਜੋੜਿਆ ਗਿਆ</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>ਸਪਲਾਇਰ ਅੱਪਡੇਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>ਸਪਲਾਇਰ ਮਿਟਾਇਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>ਇਸ ਸਪਲਾਇਰ ਦੇ @cnt ਖਰੀਦ ਆਰਡਰ ਹਨ।</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>ਇਸ ਸਪਲਾਇਰ ਦੇ @cnt ਖਰੀਦ ਇਨਵੌਇਸ ਹਨ।</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>ਸਪਲਾਇਰ ਹਟਾ ਦਿੱਤਾ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>ਖਰਚਾ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>ਖਰਚਾ ਦਰਜ ਹੋ ਗਿਆ, ਪਰ ਸੂਚੀ ਰਿਫ੍ਰੈਸ਼ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>ਖਰਚਾ ਦਰਜ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>ਖਰਚਾ ਅੱਪਡੇਟ ਹੋ ਗਿਆ, ਪਰ ਸੂਚੀ ਰਿਫ੍ਰੈਸ਼ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>ਖਰਚਾ ਅੱਪਡੇਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>ਖਰਚਾ ਮਿਟਾਇਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>ਖਰਚਾ ਹਟਾ ਦਿੱਤਾ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>ਸ਼੍ਰੇਣੀ ਨਹੀਂ ਜੋੜੀ ਜਾ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>ਸ਼੍ਰੇਣੀ ਦਾ ਨਾਮ ਜ਼ਰੂਰੀ ਹੈ</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>ਸ਼੍ਰੇਣੀ ਜੋੜੀ ਗਈ, ਪਰ ਸੂਚੀ ਰਿਫ੍ਰੈਸ਼ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ ਉੱਤੇ ਕ੍ਰੈਡਿਟ ਨੋਟ ਦਾ ਨੰਬਰ ਨਹੀਂ ਹੋ ਸਕਦਾ</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>ਖਰੀਦ ਆਰਡਰ @poNumber ਸੇਵ ਹੋ ਗਿਆ, ਪਰ ਸੂਚੀ ਰਿਫ੍ਰੈਸ਼ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>ਖਰੀਦ ਆਰਡਰ @poNumber ਸੇਵ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO ਅੱਪਡੇਟ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>ਖਰੀਦ ਆਰਡਰ @poNumber ਅੱਪਡੇਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO ਦਾ ਸਟੇਟਸ ਨਹੀਂ ਬਦਲ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO ਮਿਟਾਇਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>ਇਸ ਖਰੀਦ ਆਰਡਰ ਦੇ @cnt ਖਰੀਦ ਇਨਵੌਇਸ ਹਨ।</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>ਖਰੀਦ ਆਰਡਰ ਹਟਾ ਦਿੱਤਾ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ @piNumber ਸੇਵ ਹੋ ਗਿਆ, ਪਰ ਸੂਚੀ ਰਿਫ੍ਰੈਸ਼ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ @piNumber ਸੇਵ ਹੋ ਗਿਆ। ਸਟਾਕ ਅੱਪਡੇਟ ਹੋਇਆ।</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ ਅੱਪਡੇਟ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>ਖਰੀਦ ਇਨਵੌਇਸ @piNumber ਅੱਪਡੇਟ ਹੋ ਗਿਆ। ਸਟਾਕ ਠੀਕ ਕੀਤਾ ਗਿਆ।</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>ਇਹ ਖਰੀਦ ਆਰਡਰ ਪਹਿਲਾਂ ਹੀ ਬਦਲਿਆ ਜਾ ਚੁੱਕਾ ਹੈ</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>ਇਹ ਰਿਕਾਰਡ ਹੁਣ ਮੌਜੂਦ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>ਤਨਖਾਹ ਸਲਿੱਪ: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>ਕਰਮਚਾਰੀ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>ਕਰਮਚਾਰੀ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>ਕਰਮਚਾਰੀ ਕੋਡ *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>ਨਾਮ *</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>ਅਹੁਦਾ</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>ਵਿਭਾਗ</translation>
    </message>
    <message>
        <source>Monthly Salary *</source>
        <translation>ਮਹੀਨਾਵਾਰ ਤਨਖਾਹ *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>ਜੁਆਇਨ ਕਰਨ ਦੀ ਤਾਰੀਖ</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>ਬੈਂਕ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>ਖਾਤਾ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>IFSC Code</source>
        <translation>IFSC ਕੋਡ</translation>
    </message>
    <message>
        <source>Active Employee</source>
        <translation>ਸਰਗਰਮ ਕਰਮਚਾਰੀ</translation>
    </message>
    <message>
        <source>Add Salary</source>
        <translation>ਤਨਖਾਹ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>ਕਰਮਚਾਰੀ *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>ਕਰਮਚਾਰੀ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>ਤਨਖਾਹ ਦਾ ਮਹੀਨਾ (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>ਭੁਗਤਾਨ ਦੀ ਤਾਰੀਖ</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>ਮੂਲ ਤਨਖਾਹ *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>ਭੱਤੇ</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>ਕਟੌਤੀ</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>ਭੁਗਤਾਨ ਹਵਾਲਾ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ਨੋਟ</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>ਤਨਖਾਹ ਸਲਿੱਪ PDF ਵੇਖੋ</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>ਕਰਮਚਾਰੀ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>ਕੀ @employee ਨੂੰ ਹਟਾਉਣਾ ਹੈ?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>ਕੀ @formattedSalaryMonth ਦਾ ਤਨਖਾਹ ਰਿਕਾਰਡ ਹਟਾਉਣਾ ਹੈ?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>ਕਰਮਚਾਰੀ, ਤਨਖਾਹ ਰਿਕਾਰਡ ਅਤੇ ਤਨਖਾਹ ਸਲਿੱਪ PDF ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>ਕਰਮਚਾਰੀ</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>ਤਨਖਾਹ</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>ਕਰਮਚਾਰੀ</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>ਮਹੀਨਾਵਾਰ ਤਨਖਾਹ ਖਰਚ</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>ਇਸ ਮਹੀਨੇ ਦਿੱਤੀ</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>ਤਨਖਾਹ ਦਾ ਡਾਟਾ ਲੋਡ ਨਹੀਂ ਹੋ ਸਕਿਆ</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>ਕਰਮਚਾਰੀ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>ਕੋਈ ਕਰਮਚਾਰੀ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>ਕੋਈ ਤਨਖਾਹ ਰਿਕਾਰਡ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ਸਾਂਝਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ਆਮ</translation>
    </message>
    <message>
        <source>Unknown Employee</source>
        <translation>ਅਣਜਾਣ ਕਰਮਚਾਰੀ</translation>
    </message>
    <message>
        <source>Failed to load payroll data: @e</source>
        <translation>ਤਨਖਾਹ ਦਾ ਡਾਟਾ ਲੋਡ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>ਕਰਮਚਾਰੀ ਕੋਡ, ਨਾਮ ਅਤੇ ਤਨਖਾਹ ਜ਼ਰੂਰੀ ਹਨ</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>ਕਰਮਚਾਰੀ, ਤਨਖਾਹ ਦਾ ਮਹੀਨਾ ਅਤੇ ਤਨਖਾਹ ਦੀ ਰਕਮ ਜ਼ਰੂਰੀ ਹਨ</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>ਕਰਮਚਾਰੀ ਜੋੜਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>ਕਰਮਚਾਰੀ ਜੋੜਿਆ ਗਿਆ</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>ਇਹ ਕਰਮਚਾਰੀ ਹੁਣ ਮੌਜੂਦ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>ਕਰਮਚਾਰੀ ਅੱਪਡੇਟ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>ਕਰਮਚਾਰੀ ਅੱਪਡੇਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>ਇਸ ਕਰਮਚਾਰੀ ਦੇ @count ਤਨਖਾਹ ਰਿਕਾਰਡ ਹਨ।</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>ਕਰਮਚਾਰੀ ਹਟਾਇਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>ਕਰਮਚਾਰੀ ਹਟਾ ਦਿੱਤਾ ਗਿਆ</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>ਇਹ ਤਨਖਾਹ ਰਿਕਾਰਡ ਹੁਣ ਮੌਜੂਦ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਵੇਖੋ ਕਿ ਇਸ ਮਹੀਨੇ ਦਾ ਰਿਕਾਰਡ ਪਹਿਲਾਂ ਤਾਂ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਜੋੜਿਆ ਗਿਆ</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਅੱਪਡੇਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਹਟਾਇਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>ਤਨਖਾਹ ਰਿਕਾਰਡ ਹਟਾ ਦਿੱਤਾ ਗਿਆ</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>ਕਰਮਚਾਰੀ ਦਾ ਰਿਕਾਰਡ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>ਪਹਿਲਾਂ ਇੱਕ ਕਰਮਚਾਰੀ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>ਸ਼ੁੱਧ ਤਨਖਾਹ: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>ਨਕਦ</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>ਬੈਂਕ</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>ਕਾਰਡ</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ਚੈੱਕ</translation>
    </message>
    <message>
        <source>Failed to share PDF: @e</source>
        <translation>PDF ਸਾਂਝੀ ਨਹੀਂ ਹੋ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ਫ਼ਾਈਲ ਮੌਜੂਦ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>ਲਾਈਨ @line: ਲਿਖਤ ਸਹੀ UTF-8 ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>ਇਹ ਫ਼ਾਈਲ ਕਿਸਮ ਨਹੀਂ ਚੱਲਦੀ: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>ਲਾਈਨ @line, ਕਾਲਮ @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>ਗਲਤ ਬ੍ਰਿਜ ਫ਼ਾਈਲ: ਸਭ ਤੋਂ ਉੱਪਰ ਇੱਕ ਆਬਜੈਕਟ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>ਲਾਈਨ @line: ਕੋਟੇਸ਼ਨ ਵਾਲਾ ਸੈੱਲ ਬੰਦ ਨਹੀਂ ਹੋਇਆ</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>ਸਾਰੇ ਸਟੇਟਸ</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted ਨਵੇਂ, @updated ਅੱਪਡੇਟ, @duplicates ਡੁਪਲੀਕੇਟ, @skipped ਛੱਡੇ</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>ਆਈਟਮ &quot;@name&quot; ਨੂੰ ਹੱਥ ਨਾਲ ਮੈਪ ਕਰੋ</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>ਆਈਟਮ ਨੂੰ ਹੱਥ ਨਾਲ ਮੈਪ ਕਰੋ</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>ਆਈਟਮ ਦਾ ਨਾਂ ਜ਼ਰੂਰੀ ਹੈ</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>ਮਾਤਰਾ 0 ਤੋਂ ਵੱਧ ਹੋਣੀ ਚਾਹੀਦੀ ਹੈ</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>ਯੂਨਿਟ ਕੀਮਤ ਮਾਈਨਸ ਨਹੀਂ ਹੋ ਸਕਦੀ</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>ਇਸਦਾ ਇਨਵੌਇਸ ਪਹਿਲਾਂ ਹੀ ਬਣ ਚੁੱਕਾ ਹੈ</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>ਇਨਵੌਇਸ ਬਣੇ ਆਰਡਰ ਕਤਾਰ ਵਿੱਚ ਰਹਿੰਦੇ ਹਨ, ਤਾਂ ਜੋ ਮੁੜ ਇੰਪੋਰਟ ਹੋਣ &apos;ਤੇ ਡੁਪਲੀਕੇਟ ਫੜਿਆ ਜਾਵੇ</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>ਪਹਿਲਾਂ ਗਾਹਕ ਮੈਪ ਕਰੋ</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>ਪਹਿਲਾਂ ਸਾਰੀਆਂ ਆਈਟਮਾਂ ਮੈਪ ਕਰੋ</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>ਮੈਪ ਕੀਤੀ ਆਈਟਮ ਕੈਟਾਲਾਗ ਵਿੱਚ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>ਇਹ ਇੰਪੋਰਟ ਕੀਤਾ ਆਰਡਰ ਹੁਣ ਮੌਜੂਦ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>ਸਟਾਕ: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created ਇਨਵੌਇਸ ਬਣੇ</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>ਇਨਵੌਇਸ ਲਈ ਕੋਈ ਤਿਆਰ ਆਰਡਰ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales ਦੇ ਆਰਡਰ ਆਪਣੇ ਗਾਹਕਾਂ ਅਤੇ ਆਈਟਮਾਂ ਨਾਲ ਮਿਲਾਓ, ਫਿਰ ਇਨਵੌਇਸ ਬਣਾਓ।</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>ਰਿਫ੍ਰੈਸ਼</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>ਫ਼ਾਈਲ ਇੰਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>ਤਿਆਰ ਆਰਡਰਾਂ ਦੇ ਇਨਵੌਇਸ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>ਆਰਡਰ ਜਾਂ ਗਾਹਕ ਲੱਭੋ</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; ਨੂੰ ਇਸ ਇੰਪੋਰਟ ਕੀਤੇ ਆਰਡਰ ਵਿੱਚੋਂ ਹਟਾਓ।</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; ਨੂੰ ਜਾਂਚ ਦੀ ਕਤਾਰ ਵਿੱਚੋਂ ਹਟਾਓ। zub_sales ਦਾ ਅਸਲ ਆਰਡਰ ਨਹੀਂ ਬਦਲੇਗਾ।</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>ਸੇਲਜ਼ ਆਰਡਰ ਇੰਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>ਆਰਡਰ ਫ਼ਾਈਲਾਂ (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>ਇੰਪੋਰਟ ਕੀਤਾ ਆਰਡਰ ਹਟਾਉਣਾ ਹੈ?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>ਆਈਟਮ ਹਟਾਉਣੀ ਹੈ?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>ਇੰਪੋਰਟ ਕੀਤੀ ਆਈਟਮ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>ਇੰਪੋਰਟ ਕੀਤੀ ਆਈਟਮ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB ਆਈਟਮ ਨਾਲ ਮੈਪ ਕਰੋ</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>ਇੰਪੋਰਟ ਕੀਤੀ ਆਈਟਮ ਦਾ ਨਾਂ</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>ਯੂਨਿਟ ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>ਆਈਟਮ ਨਾਲ ਮੈਪ ਕਰੋ</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>ਆਈਟਮ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>ਆਈਟਮ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>ਆਰਡਰ ਦੀ ਤਾਰੀਖ: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>ਗਾਹਕ:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>ਮੈਪ ਕਰਨ ਲਈ ਗਾਹਕ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Subtotal: @money</source>
        <translation>ਸਬਟੋਟਲ: @money</translation>
    </message>
    <message>
        <source>GST: @money</source>
        <translation>GST: @money</translation>
    </message>
    <message>
        <source>Source Total: @money</source>
        <translation>ਸੋਰਸ ਕੁੱਲ: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>ਫ਼ਾਈਲ: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>ਮੁੜ ਜਾਂਚੋ</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>ਇਨਵੌਇਸ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>ਇਨਵੌਇਸ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>ਵਾਪਸ ਲਿਆਓ</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>ਅਣਡਿੱਠਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>ਅਜੇ ਕੋਈ ਇੰਪੋਰਟ ਕੀਤਾ ਸੇਲਜ਼ ਆਰਡਰ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales ਤੋਂ ਕੱਢੀ JSON, Excel ਜਾਂ CSV ਫ਼ਾਈਲ ਲਿਆਉਣ ਲਈ ਫ਼ਾਈਲ ਇੰਪੋਰਟ ਕਰੋ ਦਬਾਓ।</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>ਆਈਟਮ ਦਾ ਨਾਂ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— ਮੈਪ ਨਹੀਂ —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>ਮੈਪਿੰਗ ਸੇਵ ਨਹੀਂ ਹੋਈ: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>ਇੰਪੋਰਟ ਕੀਤੇ ਆਰਡਰ ਲੋਡ ਨਹੀਂ ਹੋਏ: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>ਆਰਡਰ ਅੱਪਡੇਟ ਨਹੀਂ ਹੋਇਆ: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>ਆਰਡਰ ਹਟਾਇਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>ਫ਼ਾਈਲ ਵਿੱਚ ਕੋਈ ਆਰਡਰ ਨਹੀਂ ਮਿਲਿਆ।</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>ਆਰਡਰ ਨੰਬਰ ਨਾ ਹੋਣ ਕਰਕੇ ਆਰਡਰ ਛੱਡਿਆ</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>ਜਾਂਚ ਬਾਕੀ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>ਤਿਆਰ</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>ਇਨਵੌਇਸ ਬਣਿਆ</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>ਅਣਡਿੱਠਾ</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>ਡੁਪਲੀਕੇਟ</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/ਯੂਨਿਟ</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices ਇਨਵੌਇਸ ਇੱਥੇ ਐਕਸਪੋਰਟ ਹੋਏ:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items ਲਾਈਨ ਆਈਟਮ@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>ਜਿਸ ਬਿੱਲ ਵਿੱਚ GST ਲੱਗਾ ਹੈ ਉਹ ਬਿੱਲ ਆਫ਼ ਸਪਲਾਈ ਨਹੀਂ ਹੋ ਸਕਦਾ</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>ਰਸੀਦ ਤਾਰੀਖ (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>ਰਸੀਦ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>ਸਾਰੇ ਗਾਹਕ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ਰਕਮ</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>ਲਾਗੂ</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>ਵਧਦੇ ਕ੍ਰਮ ਵਿੱਚ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ਬਾਕੀ</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>ਬਾਕੀ ਰਕਮ: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>ਬਿੱਲ ਲੈਣ ਵਾਲਾ</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>ਕ੍ਰੈਡਿਟ ਨੋਟ</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" ਰੱਦ ਕਰੀਏ? ਇਹ ਰਿਕਾਰਡ ਵਿੱਚ ਰਹੇਗਾ ਪਰ ਰੱਦ ਲਿਖਿਆ ਜਾਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>ਇਨਵੌਇਸ ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>ਸੈੱਸ: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>ਚਲਾਨ</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>ਗਾਹਕ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ਸਾਫ਼ ਕਰੋ</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>ਤਾਰੀਖ ਫਿਲਟਰ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency ਵਸੂਲੋ</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>ਪਾਲਣਾ ਵੇਰਵੇ</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>ਰੇਟ ਲਿਆਉਣ ਲਈ ਇੱਕ ਵਾਰ ਇੰਟਰਨੈੱਟ ਨਾਲ ਜੁੜੋ</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" ਨੂੰ ਵਿਕਰੀ ਇਨਵੌਇਸ ਬਣਾਈਏ?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>ਇਸ @typeLabel ਨੂੰ ਵਿਕਰੀ ਇਨਵੌਇਸ ਬਣਾਈਏ?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>ਇਨਵੌਇਸ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>ਵਿਕਰੀ ਇਨਵੌਇਸ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>ਕ੍ਰੈਡਿਟ ਨੋਟ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>ਡੈਬਿਟ ਨੋਟ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>ਡਿਲੀਵਰੀ ਚਲਾਨ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>ਦਸਤਾਵੇਜ਼ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>ਐਸਟੀਮੇਟ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>ਨਵਾਂ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>ਪ੍ਰੋਫਾਰਮਾ ਇਨਵੌਇਸ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>ਜਮ੍ਹਾਂ</translation>
    </message>
    <message>
        <source>Credit: ₹@credit</source>
        <translation>ਜਮ੍ਹਾਂ: ₹@credit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>ਤਾਰੀਖ</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>ਨਾਮ</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>ਨਾਮ: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" ਮਿਟਾਈਏ? ਸਟਾਕ ਵਾਪਸ ਆਵੇਗਾ ਅਤੇ ਭੁਗਤਾਨ ਹਟ ਜਾਣਗੇ। ਇਹ ਵਾਪਸ ਨਹੀਂ ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" ਮਿਟਾਈਏ? ਇਹ ਵਾਪਸ ਨਹੀਂ ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>ਇਨਵੌਇਸ ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>ਘਟਦੇ ਕ੍ਰਮ ਵਿੱਚ</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>ਕਿੱਥੋਂ ਭੇਜਿਆ</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>ਦੂਰੀ (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ਦਸਤਾਵੇਜ਼</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ਦਸਤਾਵੇਜ਼</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>ਡਰਾਫਟ #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>ਬਾਕੀ </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>ਆਖਰੀ ਤਾਰੀਖ</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>ਈ-ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>ਈ-ਇਨਵੌਇਸ ਸਥਿਤੀ</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>ਈ-ਵੇ</translation>
    </message>
    <message>
        <source>E-way Bill</source>
        <translation>ਈ-ਵੇ ਬਿੱਲ</translation>
    </message>
    <message>
        <source>E-way Bill No</source>
        <translation>ਈ-ਵੇ ਬਿੱਲ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>ਇਨਵੌਇਸ ਐਕਸਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel ਫ਼ਾਈਲ ਨਹੀਂ ਬਣ ਸਕੀ</translation>
    </message>
    <message>
        <source>From</source>
        <translation>ਤੋਂ</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>GST Compliance</source>
        <translation>GST ਪਾਲਣਾ</translation>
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
        <translation>ਮਾਲ ਡਿਲੀਵਰੀ ਦਾ ਕਾਗਜ਼</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>ਇਨਵੌਇਸ ਵੇਖੋ</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>ਇਨਵੌਇਸ ਕੁੱਲ</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>ਇਨਵੌਇਸ ਦੀਆਂ ਆਈਟਮਾਂ</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>ਆਈਟਮ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>ਚਾਲੂ ਰੱਖੋ</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>ਆਈਟਮਾਂ</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>ਇਨਵੌਇਸ, ਪ੍ਰੋਫਾਰਮਾ ਅਤੇ ਡਿਲੀਵਰੀ ਚਲਾਨ ਇੱਕੋ ਥਾਂ</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>ਆਪਣੇ @title ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>ਭੁਗਤਾਨ ਹੋਇਆ ਲਿਖੋ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ਨਾਮ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ਨਵਾਂ</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>ਨਵਾਂ @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>ਕੋਈ @title ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>ਆਖਰੀ ਤਾਰੀਖ ਤੈਅ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset ਲਈ ਕੋਈ ਇਨਵੌਇਸ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>ਅਜੇ ਕੋਈ ਇਨਵੌਇਸ ਨਹੀਂ ਬਣਿਆ</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>ਫਿਲਟਰ ਨਾਲ ਕੋਈ ਇਨਵੌਇਸ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" ਲਈ ਕੁਝ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>ਕੋਈ ਲੈਣ-ਦੇਣ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>ਨਹੀਂ ਲੱਗਾ (GSTIN ਨਹੀਂ)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>ਤੈਅ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>ਆਰਡਰ</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>ਮੂਲ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>ਬਕਾਇਆ</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>ਅਦਾ ਕੀਤੀ ਰਕਮ</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>ਅੰਸ਼ਕ</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>ਭੁਗਤਾਨ ਦੀ ਰਕਮ ਜ਼ੀਰੋ ਤੋਂ ਵੱਧ ਹੋਣੀ ਚਾਹੀਦੀ ਹੈ</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>ਭੁਗਤਾਨ ਸਿਰਫ਼ ਚਾਲੂ ਇਨਵੌਇਸ ਅਤੇ ਡੈਬਿਟ ਨੋਟ ਉੱਤੇ ਦਰਜ ਹੁੰਦੇ ਹਨ</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>ਸਹੀ ਨੰਬਰ ਪਾਓ</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>ਤਾਰੀਖ YYYY-MM-DD ਵਿੱਚ ਪਾਓ</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>ਵਿਕਰੀ ਦਾ ਸ਼ੁਰੂਆਤੀ ਬਿੱਲ</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>ਪ੍ਰਿੰਟ / PDF ਡਾਊਨਲੋਡ</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>ਪ੍ਰੋਫਾਰਮਾ</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>ਪ੍ਰੋਫਾਰਮਾ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>ਪ੍ਰੋਫਾਰਮਾ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>ਮਾਤਰਾ: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>ਮਾਤਰਾ: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel ਦਾ ਕਾਰਨ</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>ਹਵਾਲਾ</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>ਰਜਿਸਟ੍ਰੇਸ਼ਨ</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>ਰਜਿਸਟ੍ਰੇਸ਼ਨ ਦੀ ਕਿਸਮ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ਰੀਸੈੱਟ</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>ਰਿਵਰਸ ਚਾਰਜ (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>ਆਪਣੇ ਬਣਾਏ ਸਾਰੇ ਇਨਵੌਇਸ ਵੇਖੋ ਅਤੇ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>ਵਿਕਰੀ ਦੇ ਦਸਤਾਵੇਜ਼</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>ਵਿਕਰੀ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>ਵਿਕਰੀ ਰਕਮ</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>ਇਨਵੌਇਸ ਨੰਬਰ ਜਾਂ ਗਾਹਕ ਨਾਲ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>ਨੰਬਰ ਜਾਂ ਗਾਹਕ ਨਾਲ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>ਸਮਾਨ/ਸੇਵਾ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>ਗਾਹਕ ਨੂੰ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>ਆਖਰੀ ਤਾਰੀਖ ਤੈਅ ਕਰੋ</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>ਕਿੱਥੇ ਭੇਜਣਾ ਹੈ</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>ਦਸਤਖ਼ਤ ਕੀਤਾ QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field ਅਨੁਸਾਰ ਕ੍ਰਮ</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>ਕ੍ਰਮ: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>ਆਮ ਟੈਕਸ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>ਉਪ-ਜੋੜ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>ਸਾਰ</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>ਸਪਲਾਈ</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>ਸਪਲਾਈ ਦਾ ਕਾਰਨ</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>ਟੈਕਸਯੋਗ: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>ਭੁਗਤਾਨ ਇਸ ਗਾਹਕ ਦੇ ਇਨਵੌਇਸਾਂ ਵਿੱਚ ਜੋੜਿਆ ਗਿਆ</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>ਭੁਗਤਾਨ ਪੜ੍ਹੇ ਨਹੀਂ ਜਾ ਸਕੇ: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>ਇਹ ਦਸਤਾਵੇਜ਼ ਪਹਿਲਾਂ ਹੀ ਰੱਦ ਹੈ</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>ਨੂੰ: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>ਕੁੱਲ </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>ਕੁੱਲ ਰਕਮ</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>ਕੁੱਲ ਬਿੱਲ</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>ਕੁੱਲ ਆਈਟਮਾਂ</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>ਕੁੱਲ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>ਕੁੱਲ ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>ਕੁੱਲ: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>ਕੁੱਲ: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>ਸਾਰੇ ਇਨਵੌਇਸ ਅਤੇ ਭੁਗਤਾਨਾਂ ਉੱਤੇ ਨਜ਼ਰ ਰੱਖੋ</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>ਢੋਆ-ਢੁਆਈ ਦਾ ਤਰੀਕਾ</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>ਟਰਾਂਸਪੋਰਟਰ GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>ਟਰਾਂਸਪੋਰਟਰ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ਕਿਸਮ</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>ਬਾਕੀ</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>ਕਦੋਂ ਤੱਕ ਵੈਧ: @toIso8601String</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>ਗੱਡੀ</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>ਗੱਡੀ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF ਵੇਖੋ</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• ਨਵਾਂ ਵਿਕਰੀ ਇਨਵੌਇਸ ਬਣੇਗਾ</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• ਨਵਾਂ ਵਿਕਰੀ ਇਨਵੌਇਸ ਬਣੇਗਾ</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• ਮੂਲ @typeLabel ਬਦਲਿਆ ਹੋਇਆ ਲਿਖਿਆ ਜਾਵੇਗਾ</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• ਸਟਾਕ ਘਟੇਗਾ</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• ਸਾਰੀਆਂ ਆਈਟਮਾਂ ਦਾ ਸਟਾਕ ਘਟੇਗਾ</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• ਇਹ @typeLabel ਬਦਲਿਆ ਹੋਇਆ ਲਿਖਿਆ ਜਾਵੇਗਾ</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>ਨਵੇਂ 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>ਨਵੇਂ 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>ਸ਼ੁਰੂ ਕਰਨ ਲਈ ਪਹਿਲਾ ਗਾਹਕ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>ਮਿਲੀ ਰਕਮ</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>ਬਾਕੀ ਰਕਮ</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>ਗਾਹਕ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" ਮਿਟਾਈਏ? ਇਹ ਵਾਪਸ ਨਹੀਂ ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>ਗਾਹਕ ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>ਇਨਵੌਇਸ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>ਕਾਰੋਬਾਰੀ ਸੰਪਰਕ ਅਤੇ ਬਿੱਲ ਵੇਰਵੇ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>ਅਜੇ ਕੋਈ ਗਾਹਕ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>ਅਜੇ ਕੋਈ ਇਨਵੌਇਸ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>ਕੋਈ ਭੁਗਤਾਨ ਦਰਜ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>ਭੁਗਤਾਨ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>ਭੁਗਤਾਨ ਦਾ ਤਰੀਕਾ</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>ਗਾਹਕ ਦਾ ਭੁਗਤਾਨ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>ਭੁਗਤਾਨ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>ਹਵਾਲਾ / ਨੋਟ (ਲਾਜ਼ਮੀ ਨਹੀਂ)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>ਨਾਮ, GSTIN, ਫ਼ੋਨ ਜਾਂ ਈਮੇਲ ਨਾਲ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>ਭੁਗਤਾਨ ਪਹਿਲਾਂ ਸਭ ਤੋਂ ਪੁਰਾਣੇ ਬਾਕੀ ਇਨਵੌਇਸਾਂ ਵਿੱਚ ਲੱਗੇਗਾ।</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>ਕੁੱਲ ਬਿੱਲ</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>ਕੁੱਲ ਅਦਾ ਕੀਤਾ</translation>
    </message>
    <message>
        <source> items</source>
        <translation> ਆਈਟਮ</translation>
    </message>
    <message>
        <source> left</source>
        <translation> ਬਾਕੀ</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value ਹੋਰ</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value ਹੋਰ ਆਈਟਮ</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value ਹੋਰ ਬਾਕੀ</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1 ਆਈਟਮ ਦਾ ਸਟਾਕ ਘੱਟ ਹੈ</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count ਪਾਰਟੀਆਂ</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices ਬਿੱਲਾਂ ਦੀ ਮਿਆਦ ਲੰਘ ਗਈ</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items ਆਈਟਮਾਂ ਵੱਲ ਧਿਆਨ ਦਿਓ</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@low ਆਈਟਮਾਂ ਦਾ ਸਟਾਕ ਘੱਟ ਹੈ</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low ਘੱਟ ਬਚੇ</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock ਸਟਾਕ ਖਤਮ</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency ਲਾਗਤ</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid ਬਿੱਲ@value ਬਾਕੀ</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid ਬਾਕੀ · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>ਆਈਟਮ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>ਸਟਾਕ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>ਸਪਲਾਇਰ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>ਸਟਾਕ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>ਅਲਰਟ ਅਤੇ ਸੂਚਨਾਵਾਂ</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>ਹੁਣ ਤੱਕ</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>ਸਾਰੇ ਬਿੱਲ ਭਰੇ</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>ਸਾਰੇ ਸਪਲਾਇਰ</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B ਬਿੱਲ</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C ਕੁੱਲ</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>ਕੈਟਾਲਾਗ ਆਈਟਮ</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>ਵਸੂਲੀ</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>ਸ਼ੁਰੂ ਕਰਨ ਲਈ ਪਹਿਲਾ ਬਿੱਲ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Credit Note Adjustment</source>
        <translation>ਕ੍ਰੈਡਿਟ ਨੋਟ ਸਮਾਯੋਜਨ</translation>
    </message>
    <message>
        <source>Credit Notes Count</source>
        <translation>ਕ੍ਰੈਡਿਟ ਨੋਟ ਗਿਣਤੀ</translation>
    </message>
    <message>
        <source>Current inventory position across your catalogue</source>
        <translation>ਤੁਹਾਡੇ ਕੈਟਾਲਾਗ ਵਿੱਚ ਮੌਜੂਦਾ ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ਗਲਤੀ</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>ਸਭ ਕੁਝ ਭਰਿਆ ਹੋਇਆ ਹੈ</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>ਖਰਚਾ ਅਨੁਪਾਤ</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>ਆਡਿਟ ਲੌਗ ਲੋਡ ਨਹੀਂ ਹੋਏ: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>ਤੁਹਾਡੇ ਕਾਰੋਬਾਰ ਦਾ ਵਿੱਤੀ ਸਾਰ</translation>
    </message>
    <message>
        <source>GSTR-1</source>
        <translation>GSTR-1</translation>
    </message>
    <message>
        <source>GSTR-1 Summary</source>
        <translation>GSTR-1 ਸਾਰ</translation>
    </message>
    <message>
        <source>GSTR-1, GSTR-3B &amp; Annual Returns</source>
        <translation>GSTR-1, GSTR-3B ਅਤੇ ਸਾਲਾਨਾ ਰਿਟਰਨ</translation>
    </message>
    <message>
        <source>GSTR-3B</source>
        <translation>GSTR-3B</translation>
    </message>
    <message>
        <source>GSTR-3B Summary</source>
        <translation>GSTR-3B ਸਾਰ</translation>
    </message>
    <message>
        <source>GSTR-9 (Annual)</source>
        <translation>GSTR-9 (ਸਾਲਾਨਾ)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 ਸਾਲਾਨਾ ਰਿਟਰਨ (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>ਕੁੱਲ ਮਾਰਜਿਨ</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>ਕੁੱਲ ਮੁਨਾਫਾ</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>ਠੀਕ</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>ਸਤ ਸ੍ਰੀ ਅਕਾਲ, @name 👋</translation>
    </message>
    <message>
        <source>ITC CGST</source>
        <translation>ITC CGST</translation>
    </message>
    <message>
        <source>ITC Cess</source>
        <translation>ITC ਸੈੱਸ</translation>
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
        <translation>ਆਈਟਮ</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>ਕੈਟਾਲਾਗ ਵਿੱਚ</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>ਇਨਪੁਟ ਟੈਕਸ ਕ੍ਰੈਡਿਟ</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>ਆਈਟਮ ਸਟਾਕ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>ਪਿਛਲੇ 7 ਦਿਨਾਂ ਦੀ ਰੋਜ਼ਾਨਾ ਵਿਕਰੀ</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>ਘਟਾਓ: ਮਾਲ ਦੀ ਲਾਗਤ (ਖਰੀਦ)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>ਘਟਾਓ: ਚਾਲੂ ਖਰਚੇ</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>ਘੱਟ ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>ਘੱਟ ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>ਵਸੂਲੀ ਬਾਕੀ</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>ਮਹੀਨਾ</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>ਸ਼ੁੱਧ ਮਾਰਜਿਨ</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>ਸ਼ੁੱਧ ਮੁਨਾਫਾ / (ਘਾਟਾ)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>ਭਰਨ ਯੋਗ ਸ਼ੁੱਧ ਟੈਕਸ</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>ਨਵੀਂ ਪਾਰਟੀ</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>ਨਵਾਂ ਸਪਲਾਇਰ</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>ਕੋਈ ਆਡਿਟ ਲੌਗ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>ਕੈਟਾਲਾਗ ਵਿੱਚ ਅਜੇ ਕੋਈ ਆਈਟਮ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>ਕੋਈ ਡਾਟਾ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>ਕੁਝ ਬਾਕੀ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>ਸਟਾਕ ਖਤਮ</translation>
    </message>
    <message>
        <source>Output CGST</source>
        <translation>ਆਊਟਪੁਟ CGST</translation>
    </message>
    <message>
        <source>Output Cess</source>
        <translation>ਆਊਟਪੁਟ ਸੈੱਸ</translation>
    </message>
    <message>
        <source>Output IGST</source>
        <translation>ਆਊਟਪੁਟ IGST</translation>
    </message>
    <message>
        <source>Output SGST</source>
        <translation>ਆਊਟਪੁਟ SGST</translation>
    </message>
    <message>
        <source>Outward Taxable</source>
        <translation>ਵਿਕਰੀ ‘ਤੇ ਟੈਕਸਯੋਗ</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>ਮਿਆਦ ਲੰਘੀ</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>ਮੁਨਾਫਾ-ਘਾਟਾ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>ਮੁਨਾਫਾ-ਘਾਟਾ ਬਿਆਨ</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>ਮੁਨਾਫਾ-ਘਾਟਾ</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>ਰੀਆਰਡਰ</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>ਹਾਲੀਆ ਬਿੱਲ</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>ਆਇਆ ਸਟਾਕ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>ਆਮਦਨ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ਸਥਿਤੀ</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>ਵਿਕਰੀ ਦਾ ਹਾਲ</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>ਵਿਕਰੀ ਆਮਦਨ</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>ਮਹੀਨਾ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items ਵਿੱਚੋਂ @visible ਦਿਖਾਏ</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>ਸਟਾਕ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>ਸਟਾਕ ਦੀ ਸਥਿਤੀ</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>ਸਟਾਕ ਮੁੱਲ</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>ਸਿਸਟਮ ਗਤੀਵਿਧੀ ਅਤੇ ਬਦਲਾਅ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>ਇਸ ਮਹੀਨੇ</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>ਵਸੂਲੀ ਬਾਕੀ</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>ਟੈਕਸ ਦਰ ਅਨੁਸਾਰ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>ਟੈਕਸਯੋਗ: ₹@value | ਟੈਕਸ: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>ਵਸੂਲੀ ਬਾਕੀ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>ਅੱਜ</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>ਕੁੱਲ ITC ਕਲੇਮ</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>ਕੁੱਲ ਬਿੱਲ</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>ਕੁੱਲ ਆਮਦਨ</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>ਕੁੱਲ ਵਸੂਲਿਆ ਟੈਕਸ</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>ਕੁੱਲ ਭਰਿਆ ਟੈਕਸ</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>ਕੁੱਲ ਟੈਕਸਯੋਗ ਮੁੱਲ</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>ਕੁੱਲ ਟਰਨਓਵਰ</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>ਕੁੱਲ ਸਰਗਰਮ</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>ਰੁਝਾਨ</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>ਸਟਾਕ ਵਿੱਚ ਯੂਨਿਟ</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>ਯੂਜ਼ਰ #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>ਸਭ ਵੇਖੋ</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>ਸਭ ਵੇਖੋ</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>ਕੈਟਾਲਾਗ ਵੇਖੋ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>ਹਫ਼ਤਾ</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>ਫਿਰ ਜੀ ਆਇਆਂ ਨੂੰ, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>ਇੱਕ ਨਜ਼ਰ ਵਿੱਚ ਤੁਹਾਡਾ ਕਾਰੋਬਾਰ</translation>
    </message>
    <message>
        <source>there</source>
        <translation>ਦੋਸਤ</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count ਬਿੱਲ</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - ਸਟਾਕ</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>ਇਸ ਨਾਮ ਦੀ ਕੈਟੇਗਰੀ ਪਹਿਲਾਂ ਹੀ ਹੈ</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>ਇਸੇ ਨਾਮ ਤੇ ਫ਼ੋਨ ਵਾਲਾ ਸਪਲਾਇਰ ਪਹਿਲਾਂ ਹੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>ਖ਼ਰਚਾ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>ਸਟਾਕ IN ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>ਆਪਣੀ ਸੂਚੀ ਵਿੱਚ ਸਾਮਾਨ ਜਾਂ ਸੇਵਾਵਾਂ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>ਰਕਮ *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; ਨਾਮ ਦੀ ਆਈਟਮ ਪਹਿਲਾਂ ਹੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>ਬੈਂਕ</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>ਬੈਂਕ ਵੇਰਵੇ</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>ਮੂਲ ਕੀਮਤ / ਯੂਨਿਟ</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>ਮੂਲ ਲਾਗਤ</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>ਬ੍ਰਾਂਚ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>CESS %</source>
        <translation>CESS %</translation>
    </message>
    <message>
        <source>CESS Rate (%)</source>
        <translation>CESS ਦਰ (%)</translation>
    </message>
    <message>
        <source>CESS rate</source>
        <translation>CESS ਦਰ</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>ਕਾਰਡ</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>ਕੈਟੇਗਰੀਆਂ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ਕੈਟੇਗਰੀ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ਪੱਕਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>ਟੈਕਸ ਸਮੇਤ ਲਾਗਤ</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>ਮੌਜੂਦਾ ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>ਆਈਟਮ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>ਸਪਲਾਇਰ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; ਹਟਾਉਣਾ ਹੈ? ਇਹ ਵਾਪਸ ਨਹੀਂ ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>ਸਪਲਾਇਰ &quot;@name&quot; ਹਟਾਉਣਾ ਹੈ? ਇਹ ਵਾਪਸ ਨਹੀਂ ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>ਵੇਰਵਾ *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>ਵੇਰਵਾ ਅਤੇ ਰਕਮ ਜ਼ਰੂਰੀ ਹਨ</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>ਖ਼ਰਚਾ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>ਆਈਟਮ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>ਸਪਲਾਇਰ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>ਗੜਬੜ: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST ਤੋਂ ਬਿਨਾਂ (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>ਖ਼ਰਚੇ ਦੀਆਂ ਕੈਟੇਗਰੀਆਂ</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST ਰਕਮ</translation>
    </message>
    <message>
        <source>GST Rate</source>
        <translation>GST ਦਰ</translation>
    </message>
    <message>
        <source>GST Rate (%)</source>
        <translation>GST ਦਰ (%)</translation>
    </message>
    <message>
        <source>GST rate</source>
        <translation>GST ਦਰ</translation>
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
        <translation>HSN/SAC ਕੋਡ</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value</source>
        <translation>HSN: @hsnSacCode • ₹ @sellingPrice • @gstRate% GST@value</translation>
    </message>
    <message>
        <source>ITEM NAME</source>
        <translation>ਆਈਟਮ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST ਸਮੇਤ (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>ਸਟਾਕ ਦਾ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>ਇਨਵੌਇਸ ਨਾਲ ਵਿਕਿਆ</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>ਇਨਵੌਇਸ ਨੰ.</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>ਹੋਰ ਆਈਟਮਾਂ ਵਾਲੇ ਇਨਵੌਇਸ ਇੱਥੇ ਨਹੀਂ ਦਿਖਦੇ।</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>ਇਸ ਆਈਟਮ ਵਾਲੇ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>ਆਈਟਮ ਸੂਚੀ</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>ਆਈਟਮ ਦੇ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>ਆਈਟਮ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>ਆਈਟਮ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>ਆਈਟਮ ਕੁੱਲ</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>ਆਈਟਮ ਦੀ ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>ਸਾਮਾਨ, ਸੇਵਾਵਾਂ ਤੇ ਟੈਕਸ ਦਰਾਂ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>ਆਪਣੇ ਸਪਲਾਇਰ ਤੇ ਵਿਕਰੇਤਾ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>ਨਵੀਂ ਕੈਟੇਗਰੀ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>ਕੋਈ ਖ਼ਰਚਾ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName ਦੇ ਹਾਲੇ ਕੋਈ ਇਨਵੌਇਸ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>ਹਾਲੇ ਕੋਈ ਆਈਟਮ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>ਕੋਈ ਲੈਣ-ਦੇਣ ਨਹੀਂ ਮਿਲਿਆ</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>ਸਿਰਫ਼ ਚੁਣੀ ਆਈਟਮ ਦੀ ਮਾਤਰਾ ਤੇ ਕੀਮਤ ਦਿਖਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>ਭੁਗਤਾਨ</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>ਫ਼ੋਨ: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>ਸਾਮਾਨ ਤੇ ਸੇਵਾਵਾਂ</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>ਖ਼ਰੀਦ (GST ਬਿਨਾਂ)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>ਖ਼ਰੀਦ (GST ਸਮੇਤ)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>ਖ਼ਰੀਦ ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>ਖ਼ਰੀਦ ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>ਵਿਕੀ ਮਾਤਰਾ</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>ਰੈਫ਼: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>ਰੈਫ਼ਰੈਂਸ / ਨੋਟ</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>ਮੁੜ ਆਰਡਰ ਪੱਧਰ</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>ਵਿਕਰੀ ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>ਟੈਕਸ ਸਮੇਤ ਵਿਕਰੀ ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>ਨਾਮ ਜਾਂ HSN/SAC ਕੋਡ ਨਾਲ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>ਖ਼ਰਚੇ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>ਸਪਲਾਇਰ ਖੋਜੋ...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>ਵਿਕਰੀ (GST ਬਿਨਾਂ)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>ਵਿਕਰੀ (GST ਸਮੇਤ)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>ਵਿਕਰੀ ਕੀਮਤ</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>ਆਈਟਮ ਬਦਲਦੇ ਸਮੇਂ ਵਿਕਰੀ ਕੀਮਤ ਖਾਲੀ ਨਹੀਂ ਹੋ ਸਕਦੀ। ਕੀਮਤ ਭਰੋ ਜਾਂ ਰੱਦ ਕਰੋ।</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>ਰਾਜ ਕੋਡ</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>ਸਟਾਕ ਜੋੜਿਆ</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>ਸਪਲਾਇਰ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>ਟੈਕਸਯੋਗ: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>ਇਹ ਆਈਟਮ ਹੁਣ ਸੂਚੀ ਵਿੱਚ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>ਇਹ ਆਈਟਮ @count ਖ਼ਰੀਦ ਲਾਈਨ ਵਿੱਚ ਵਰਤੀ ਗਈ ਹੈ।</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>ਕੁੱਲ ਖ਼ਰਚਾ</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>ਕਾਰੋਬਾਰ ਦੇ ਖ਼ਰਚੇ ਵੇਖੋ ਤੇ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>ਬਿਨਾਂ ਕੈਟੇਗਰੀ</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>ਯੂਨਿਟ (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>ਅਣਜਾਣ ਗਾਹਕ</translation>
    </message>
    <message>
        <source> + @cessRate% CESS</source>
        <translation> + @cessRate% CESS</translation>
    </message>
    <message>
        <source>
Ref: @referenceId</source>
        <translation>
ਰੈਫ਼: @referenceId</translation>
    </message>
    <message>
        <source>Manage company profile, backups and app information</source>
        <translation>ਕੰਪਨੀ ਪ੍ਰੋਫਾਈਲ, ਬੈਕਅੱਪ ਅਤੇ ਐਪ ਦੀ ਜਾਣਕਾਰੀ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>ਕੰਪਨੀ ਪ੍ਰੋਫਾਈਲ</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>ਕਾਰੋਬਾਰ ਦੇ ਵੇਰਵੇ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>ਕੰਪਨੀ ਦਾ ਨਾਮ, GST, ਸੰਪਰਕ ਅਤੇ ਪਤਾ ਬਦਲੋ@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>ਐਪ</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>ਵਰਜਨ ਦੀ ਜਾਣਕਾਰੀ</translation>
    </message>
    <message>
        <source>ZUB Desktop v@version</source>
        <translation>ZUB ਡੈਸਕਟਾਪ v@version</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>ਨਵੀਨਤਮ</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>ਅੱਪਡੇਟ ਦੇਖੋ</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>ਦੇਖੋ ਕਿ ਨਵਾਂ ਵਰਜਨ ਆਇਆ ਹੈ ਜਾਂ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>ਸੇਵਾ ਦੀਆਂ ਸ਼ਰਤਾਂ</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>ਸਾਫਟਵੇਅਰ ਵਰਤਣ ਦੇ ਨਿਯਮ ਦੇਖੋ</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>ਡਾਟਾ ਪ੍ਰਬੰਧਨ</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>ਡਾਟਾ ਦਾ ਬੈਕਅੱਪ ਲਓ</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>ਆਪਣੇ ਸਾਰੇ ਡਾਟੇ ਦੀ ਐਨਕ੍ਰਿਪਟ ਕੀਤੀ .zubbak ਫਾਈਲ ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>ਡਾਟਾ ਵਾਪਸ ਲਿਆਓ</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>ਪਹਿਲਾਂ ਸੇਵ ਕੀਤੀ ਬੈਕਅੱਪ ਫਾਈਲ ਤੋਂ ਵਾਪਸ ਲਿਆਓ</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>ਬੈਕਅੱਪ ਪਾਸਵਰਡ</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>ਆਪਣੇ ਬੈਕਅੱਪ ਨੂੰ ਐਨਕ੍ਰਿਪਟ ਕਰਨ ਲਈ ਮਜ਼ਬੂਤ ਪਾਸਵਰਡ ਪਾਓ। ਵਾਪਸ ਲਿਆਉਣ ਲਈ ਇਹੀ ਪਾਸਵਰਡ ਲੱਗੇਗਾ।</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>ਐਨਕ੍ਰਿਪਟ ਕੀਤਾ ਬੈਕਅੱਪ ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>ਐਨਕ੍ਰਿਪਟ ਕੀਤੇ ਬੈਕਅੱਪ (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>ਐਨਕ੍ਰਿਪਟ ਕੀਤਾ ਬੈਕਅੱਪ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>ਰੀਸਟੋਰ ਪਾਸਵਰਡ</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>ਇਸ ਬੈਕਅੱਪ ਨੂੰ ਐਨਕ੍ਰਿਪਟ ਕਰਨ ਵੇਲੇ ਵਰਤਿਆ ਪਾਸਵਰਡ ਪਾਓ।</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>ਬੈਕਅੱਪ ਦੀ ਝਲਕ</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>ਚੇਤਾਵਨੀ: ਇਸ ਨਾਲ ZUB ਦਾ ਮੌਜੂਦਾ ਡਾਟਾ ਇਸ ਬੈਕਅੱਪ ਨਾਲ ਬਦਲ ਜਾਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>ਰੀਸਟੋਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>ਪਾਸਵਰਡ</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>ਪਾਸਵਰਡ ਲੁਕਾਓ</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>ਪਾਸਵਰਡ ਦਿਖਾਓ</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>ਪਾਸਵਰਡ ਦੁਬਾਰਾ ਪਾਓ</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · ਤੁਹਾਡੇ Google ਖਾਤੇ ਵਿੱਚ ਸੇਵ ਹੋ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · ਅਜੇ Google ਖਾਤੇ ਵਿੱਚ ਸੇਵ ਨਹੀਂ ਹੋਇਆ (ਫਿਰ ਕੋਸ਼ਿਸ਼ ਹੋਵੇਗੀ)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · ਤੁਹਾਡੇ Google ਖਾਤੇ ਵਿੱਚ ਸੇਵ ਹੈ</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ਕਦੇ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>ਦੋਵੇਂ ਪਾਸਵਰਡ ਮੇਲ ਨਹੀਂ ਖਾਂਦੇ</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>ਐਨਕ੍ਰਿਪਟ ਕੀਤਾ ਬੈਕਅੱਪ ਇੱਥੇ ਸੇਵ ਹੋਇਆ: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>ਗੜਬੜ: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>ਡਾਟਾ ਸਫਲਤਾ ਨਾਲ ਵਾਪਸ ਆ ਗਿਆ ਹੈ।</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>ਬੈਕਅੱਪ ਵਾਪਸ ਆ ਗਿਆ, ਪਰ ਡਾਟਾ ਦੁਬਾਰਾ ਲੋਡ ਨਹੀਂ ਹੋਇਆ: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>ਕੰਪਨੀ: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>ਬੈਕਅੱਪ ਫਾਰਮੈਟ: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>ਬਣਾਇਆ: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>ਟੇਬਲ: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>ਕੁੱਲ ਕਤਾਰਾਂ: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>ਭੁਗਤਾਨ</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ਵਰਤੋਂਕਾਰ</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>ਬੈਕਅੱਪ ਫਾਈਲ ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>ਬੈਕਅੱਪ ਫਾਈਲ 2 GiB ਤੋਂ ਵੱਡੀ ਹੈ।</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>ਇਸ ਬੈਕਅੱਪ ਵਿੱਚ ਐਪ ਦੇ ਨਵੇਂ ਵਰਜਨ ਦੇ ਟੇਬਲ ਹਨ: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>ਇਹ ਬੈਕਅੱਪ ਇਸ ਡਾਟਾਬੇਸ ਨਾਲ ਮੇਲ ਨਹੀਂ ਖਾਂਦਾ: ਟੇਬਲ @table ਵਿੱਚ ਕਾਲਮ @column ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>ਇਹ ਬੈਕਅੱਪ ਖਰਾਬ ਹੈ: @table ਦੀ ਕਤਾਰ @row ਅਜਿਹੇ ਰਿਕਾਰਡ ਨਾਲ ਜੁੜੀ ਹੈ ਜੋ ਮੌਜੂਦ ਨਹੀਂ।</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>ਇਹ ਬੈਕਅੱਪ Tarvellon ਦੇ ਨਵੇਂ ਵਰਜਨ ਨਾਲ ਬਣਿਆ ਹੈ। ਕਿਰਪਾ ਕਰਕੇ Tarvellon ਅੱਪਡੇਟ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>ਗਲਤ ਪਾਸਵਰਡ ਜਾਂ ਖਰਾਬ ਬੈਕਅੱਪ ਫਾਈਲ।</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>ਡਾਟਾਬੇਸ ਜੁੜਿਆ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>ਖਾਤਾ ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>ਖਾਤਾ ਮਿਟਾਉਣਾ ਪੱਕਾ ਹੈ ਅਤੇ ਇਸਨੂੰ ਵਾਪਸ ਨਹੀਂ ਕੀਤਾ ਜਾ ਸਕਦਾ। ਪਹਿਲਾਂ ਆਪਣਾ ਡਾਟਾ ਐਕਸਪੋਰਟ ਕਰੋ — ਮਿਟਾਉਣ ਤੋਂ ਬਾਅਦ ਇਹ ਵਾਪਸ ਨਹੀਂ ਮਿਲੇਗਾ।</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>ਕੀ ਕੀ ਮਿਟੇਗਾ</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>ਤੁਹਾਡਾ Tarvellon ਖਾਤਾ ਅਤੇ ਉਸਦਾ Google ਸਾਈਨ-ਇਨ ਲਿੰਕ</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>ਔਨਲਾਈਨ ਸੰਭਾਲੀ ਕਾਰੋਬਾਰ ਦੀ ਜਾਣਕਾਰੀ (ਕੰਪਨੀ ਦਾ ਨਾਮ, GSTIN, ਪਤਾ, ਫ਼ੋਨ, ਈਮੇਲ)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>ਇਸ ਡਿਵਾਈਸ &apos;ਤੇ ਕਾਰੋਬਾਰ ਦਾ ਸਾਰਾ ਡਾਟਾ: ਗਾਹਕ, ਬਿੱਲ, ਸਮਾਨ, ਸਟਾਕ, ਭੁਗਤਾਨ, ਖਰਚੇ ਅਤੇ ਤਨਖਾਹ</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>ਕੀ ਬਚੇਗਾ: ਵਾਲਿਟ ਟੌਪ-ਅੱਪ ਅਤੇ ਮੈਸੇਜ ਖਰਚੇ ਦੇ ਰਿਕਾਰਡ, ਤੁਹਾਡੇ ਗਾਹਕਾਂ ਦੀ ਜਾਣਕਾਰੀ ਤੋਂ ਬਿਨਾਂ, ਜਦੋਂ ਤੱਕ ਭਾਰਤੀ ਟੈਕਸ ਕਾਨੂੰਨ ਮੰਗੇ। ਤੁਹਾਡੀਆਂ ਸੰਭਾਲੀਆਂ ਬੈਕਅੱਪ ਫ਼ਾਈਲਾਂ ਅਤੇ Google Drive ਦੇ ਬੈਕਅੱਪ ਨਹੀਂ ਮਿਟਣਗੇ।</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>ਆਪਣਾ ਡਾਟਾ ਐਕਸਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>ਆਪਣੇ ਸਾਰੇ ਡਾਟਾ ਦੀ ਐਨਕ੍ਰਿਪਟਡ ਬੈਕਅੱਪ ਫ਼ਾਈਲ (.zubbak) ਸੰਭਾਲੋ। ਪਾਸਵਰਡ ਸੰਭਾਲ ਕੇ ਰੱਖੋ — Tarvellon ਵਿੱਚ ਬੈਕਅੱਪ ਵਾਪਸ ਲਿਆਉਣ ਲਈ ਇਸਦੀ ਲੋੜ ਪਵੇਗੀ।</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>ਬੈਕਅੱਪ ਸੰਭਾਲਿਆ: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>ਫਿਰ ਐਕਸਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>ਬੈਕਅੱਪ ਐਕਸਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>ਆਪਣਾ ਖਾਤਾ ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>ਪੱਕਾ ਕਰਨ ਲਈ @confirmationWord ਲਿਖੋ। ਤੁਹਾਡਾ ਖਾਤਾ ਅਤੇ ਇਸ ਡਿਵਾਈਸ ਦਾ ਡਾਟਾ ਤੁਰੰਤ ਮਿਟ ਜਾਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>ਪਹਿਲਾਂ ਆਪਣਾ ਡਾਟਾ ਐਕਸਪੋਰਟ ਕਰੋ। ਬੈਕਅੱਪ ਸੰਭਾਲਣ ਤੋਂ ਬਾਅਦ ਹੀ ਮਿਟਾਇਆ ਜਾ ਸਕੇਗਾ।</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>ਪੱਕਾ ਕਰਨ ਲਈ @confirmationWord ਲਿਖੋ</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>ਮਿਟਾਇਆ ਜਾ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>ਮੇਰਾ ਖਾਤਾ ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>ਵਾਲਿਟ ਵਿੱਚ ਬਕਾਇਆ ਘੱਟ ਹੈ</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>ਪੈਸੇ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>ਵਾਲਿਟ ਬਕਾਇਆ</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>ਵਾਲਿਟ ਰੋਕਿਆ ਗਿਆ ਹੈ — ਸਹਾਇਤਾ ਨਾਲ ਸੰਪਰਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>ਭੁਗਤਾਨ ਪੰਨਾ ਫਿਰ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>ਭੁਗਤਾਨ ਲਿੰਕ ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>ਵਾਲਿਟ ਵਿੱਚ ਪੈਸੇ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>ਰਕਮ (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>ਤੁਸੀਂ ਦਿਓਗੇ</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>ਪੇਮੈਂਟ ਗੇਟਵੇ ਖਰਚਾ</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>ਵਾਲਿਟ ਵਿੱਚ ਜੁੜੇਗਾ</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>ਤੁਹਾਡੇ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ Razorpay ਦਾ ਸੁਰੱਖਿਅਤ ਭੁਗਤਾਨ ਪੰਨਾ ਖੁੱਲ੍ਹੇਗਾ। ਕਿਸੇ ਵੈੱਬਸਾਈਟ &apos;ਤੇ ਸਾਈਨ-ਇਨ ਦੀ ਲੋੜ ਨਹੀਂ। UPI, ਕਾਰਡ ਜਾਂ ਨੈੱਟ ਬੈਂਕਿੰਗ ਨਾਲ ਭੁਗਤਾਨ ਕਰੋ; ਬਕਾਇਆ ਇੱਥੇ ਆਪਣੇ-ਆਪ ਅੱਪਡੇਟ ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>ਭੁਗਤਾਨ ਵੱਲ ਜਾਓ</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>ਵਾਲਿਟ ਲੈਣ-ਦੇਣ</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>ਮੈਸੇਜ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>ਹਾਲੇ ਕੋਈ ਵਾਲਿਟ ਲੈਣ-ਦੇਣ ਨਹੀਂ।
ਸ਼ੁਰੂ ਕਰਨ ਲਈ ਪੈਸੇ ਜੋੜੋ।</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>ਹਾਲੇ ਕੋਈ ਮੈਸੇਜ ਨਹੀਂ ਭੇਜਿਆ।
ਕੋਈ ਬਿੱਲ ਖੋਲ੍ਹੋ ਅਤੇ ਭੇਜੋ ਬਟਨ ਵਰਤੋ।</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp ਬਿੱਲ ਅਤੇ ਰਿਮਾਈਂਡਰ ਮੈਸੇਜ ਲਈ ਪ੍ਰੀਪੇਡ ਬਕਾਇਆ</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>ਸਰਵਰ ਨਾਲ ਸੰਪਰਕ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਆਪਣਾ ਇੰਟਰਨੈੱਟ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ।</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>ਪਹਿਲਾਂ ਸੈਟਿੰਗਾਂ ਵਿੱਚ Google ਖਾਤਾ ਜੋੜੋ।</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>ਵਾਲਿਟ ਸੇਵਾ ਨਾਲ ਸੰਪਰਕ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਇੰਟਰਨੈੱਟ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ ਅਤੇ ਫਿਰ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>ਪਹਿਲਾਂ Google ਨਾਲ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>ਵਾਲਿਟ ਸੇਵਾ ਤੋਂ ਗਲਤ ਆਰਡਰ ਮਿਲਿਆ। ਫਿਰ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>ਇਹ ਬਿੱਲ ਰੱਦ ਹੈ।</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>ਗਾਹਕ ਦਾ ਫ਼ੋਨ ਨੰਬਰ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>ਗਾਹਕ ਦਾ ਫ਼ੋਨ ਨੰਬਰ ਸਹੀ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>ਭੇਜਣ ਤੋਂ ਪਹਿਲਾਂ ਬਿੱਲ ਸੰਭਾਲੋ।</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>ਇਹ ਮੈਸੇਜ ਹਾਲੇ ਭੇਜਿਆ ਜਾ ਰਿਹਾ ਹੈ। ਦੁਬਾਰਾ ਭੇਜਣ ਤੋਂ ਪਹਿਲਾਂ ਇੱਕ ਮਿੰਟ ਬਾਅਦ ਵਾਲਿਟ ਅਤੇ ਮੈਸੇਜ ਦੇਖੋ।</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>ਮੈਸੇਜ ਨਹੀਂ ਭੇਜਿਆ ਜਾ ਸਕਿਆ।</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>ਇਹ ਫ਼ੋਨ ਨੰਬਰ WhatsApp &apos;ਤੇ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>ਹੁਣੇ ਬਹੁਤ ਸਾਰੇ ਮੈਸੇਜ ਜਾ ਰਹੇ ਹਨ। ਇੱਕ ਮਿੰਟ ਬਾਅਦ ਫਿਰ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>ਹੁਣੇ WhatsApp ਨਾਲ ਭੇਜਣਾ ਉਪਲਬਧ ਨਹੀਂ ਹੈ। ਬਾਅਦ ਵਿੱਚ ਕੋਸ਼ਿਸ਼ ਕਰੋ ਜਾਂ ਸਹਾਇਤਾ ਨਾਲ ਸੰਪਰਕ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>ਆਟੋ ਰਿਮਾਈਂਡਰ: @sent ਭੇਜੇ, @already ਅੱਜ ਪਹਿਲਾਂ ਹੀ ਭੇਜੇ ਜਾ ਚੁੱਕੇ</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, ਰੁਕਿਆ — ਵਾਲਿਟ ਬਕਾਇਆ ਘੱਟ</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count ਨਾਕਾਮ</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — ਰੁਕਿਆ: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>ਆਟੋ ਬੈਕਅੱਪ</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>ਡਰਾਈਵ</translation>
    </message>
    <message>
        <source>session</source>
        <translation>ਸੈਸ਼ਨ</translation>
    </message>
    <message>
        <source>database</source>
        <translation>ਡਾਟਾਬੇਸ</translation>
    </message>
    <message>
        <source>google link</source>
        <translation>Google ਲਿੰਕ</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>ਪਸੰਦਾਂ</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>ਵਾਲਿਟ ਕੈਸ਼</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>ਬਿਲਿੰਗ</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>ਖਰੀਦ</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>ਤਨਖਾਹ</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>ਹਾਲੇ ਉਪਲਬਧ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਚਾਲੂ ਕਰੋ</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>ਵਾਲਿਟ ਬਕਾਇਆ ਘੱਟ ਹੈ</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>ਭੇਜਿਆ ਜਾ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>ਇਸ ਮੈਸੇਜ ਲਈ @formatPaise ਚਾਹੀਦੇ ਹਨ ਪਰ ਤੁਹਾਡੇ ਵਾਲਿਟ ਵਿੱਚ @formatPaise2 ਹਨ। ਅੱਗੇ ਵਧਣ ਲਈ ਘੱਟੋ-ਘੱਟ @formatPaise3 ਜੋੜੋ।</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਫਿਰ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>ਗਾਹਕ</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name ਨੂੰ ਭੁਗਤਾਨ ਰਿਮਾਈਂਡਰ ਭੇਜਿਆ (@price ਲੱਗੇ)।</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name ਨੂੰ ਬਿੱਲ ਦੀ ਜਾਣਕਾਰੀ ਭੇਜੀ (@price ਲੱਗੇ)।</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>ਇਸ ਬਿੱਲ ਦਾ ਰਿਮਾਈਂਡਰ ਅੱਜ ਜਾ ਚੁੱਕਾ ਹੈ। ਕੱਲ੍ਹ ਫਿਰ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>ਰਕਮ ਤੁਹਾਡੇ ਵਾਲਿਟ ਵਿੱਚ ਵਾਪਸ ਆ ਗਈ।</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>ਭੁਗਤਾਨ ਰਿਮਾਈਂਡਰ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>ਇੱਕ ਵਾਰ ਵਿੱਚ ਵੱਧ ਤੋਂ ਵੱਧ @formatPaise ਜੋੜ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>ਘੱਟੋ-ਘੱਟ @formatPaise ਭਰੋ।</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>ਵਾਲਿਟ ਸਕ੍ਰੀਨ &apos;ਤੇ &quot;ਭੁਗਤਾਨ ਲਿੰਕ ਕਾਪੀ ਕਰੋ&quot; ਵਰਤੋ ਅਤੇ ਇਸਨੂੰ ਕਿਸੇ ਵੀ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ ਖੋਲ੍ਹੋ।</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>ਤੁਹਾਡੇ ਵਾਲਿਟ ਵਿੱਚ Rs. @value ਜੁੜ ਗਏ।</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;ਭੁਗਤਾਨ ਲਿੰਕ ਕਾਪੀ ਕਰੋ&quot; ਵਰਤੋ ਅਤੇ ਇਸਨੂੰ ਕਿਸੇ ਵੀ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ ਖੋਲ੍ਹੋ।</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise ਭੁਗਤਾਨ ਕਰਨ ਲਈ ਇਸਨੂੰ ਕਿਸੇ ਵੀ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ ਪੇਸਟ ਕਰੋ।</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / ਮੈਸੇਜ</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>ਭੁਗਤਾਨ ਤਿਆਰ ਹੋ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ ਭੁਗਤਾਨ ਦੀ ਉਡੀਕ...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>ਘੱਟੋ-ਘੱਟ @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>ਪੈਸੇ ਜੋੜੇ (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>ਮੈਸੇਜ ਭੇਜਿਆ@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>ਰਿਫੰਡ — ਮੈਸੇਜ ਨਹੀਂ ਗਿਆ</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>ਸਹਾਇਤਾ ਟੀਮ ਨੇ ਠੀਕ ਕੀਤਾ</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>ਬਕਾਇਆ @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon ਦੇ ਇਸ ਵਰਜ਼ਨ ਵਿੱਚ ਹਾਲੇ ਬੈਕਅੱਪ ਨਹੀਂ ਸੰਭਾਲਿਆ ਜਾ ਸਕਦਾ।</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>ਤੁਹਾਡਾ ਮੈਸੇਜ ਵਾਲਿਟ ਅਤੇ ਉਸ ਵਿੱਚ ਬਚਿਆ ਬਕਾਇਆ</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>ਤੁਹਾਡਾ ਮੈਸੇਜ ਵਾਲਿਟ — @formatPaise ਦਾ ਬਕਾਇਆ ਚਲਾ ਜਾਵੇਗਾ। ਇਸ ਵਿੱਚ ਮਦਦ ਚਾਹੀਦੀ ਹੈ ਤਾਂ ਮਿਟਾਉਣ ਤੋਂ ਪਹਿਲਾਂ @email &apos;ਤੇ ਈਮੇਲ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>ਤੁਹਾਡਾ ਮੈਸੇਜ ਵਾਲਿਟ</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>ਸਰਵਰ ਨਾਲ ਸੰਪਰਕ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਇੰਟਰਨੈੱਟ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ ਅਤੇ ਫਿਰ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>ਤੁਹਾਡਾ ਔਨਲਾਈਨ ਖਾਤਾ ਮਿਟ ਗਿਆ, ਪਰ ਇਸ ਕੰਪਿਊਟਰ ਤੋਂ ਸਭ ਕੁਝ ਨਹੀਂ ਮਿਟ ਸਕਿਆ: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>ਤੁਹਾਡਾ ਖਾਤਾ ਅਤੇ ਇਸ ਡਿਵਾਈਸ ਦਾ ਡਾਟਾ ਮਿਟਾ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>ਸਟਾਕ ਵਿੱਚ: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl" ਨਾਲ ਕੋਈ ਆਈਟਮ ਨਹੀਂ ਮਿਲੀ</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>ਮੌਜੂਦਾ ਸਟਾਕ @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>ਖ਼ਰੀਦ ਕੀਮਤ / ਯੂਨਿਟ</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>ਟੈਕਸਯੋਗ ਰਕਮ</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST ਰਕਮ</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>ਬਾਅਦ ਵਿੱਚ ਸਟਾਕ</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>ਸਪਲਾਇਰ ਇੰਪੋਰਟ ਨਹੀਂ ਹੋਏ: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>ਆਈਟਮਾਂ ਇੰਪੋਰਟ ਨਹੀਂ ਹੋਈਆਂ: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count ਸਪਲਾਇਰ ਇੰਪੋਰਟ ਕੀਤੇ ਗਏ</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>ਹਾਲੇ ਕੋਈ ਸਟਾਕ ਆਈਟਮ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>ਪਹਿਲਾਂ ਆਪਣੇ ਕੈਟਾਲਾਗ ਵਿੱਚ ਪ੍ਰੋਡਕਟ ਜੋੜੋ, ਫਿਰ ਇੱਥੇ ਉਸਦਾ ਸਟਾਕ ਦਰਜ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>ਕਿਹੜੀ ਆਈਟਮ ਆਈ ਹੈ?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>ਆਈਟਮ ਦਾ ਨਾਮ ਜਾਂ HSN ਖੋਜੋ</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>ਆਈ ਮਾਤਰਾ</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>ਸਟਾਕ ਵਿੱਚ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਉਡੀਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>ਇੰਪੋਰਟ / ਟੈਂਪਲੇਟ</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>ਟੈਂਪਲੇਟ ਡਾਊਨਲੋਡ ਕਰੋ</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel ਤੋਂ ਇੰਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>ਐਕਸਪੋਰਟ / Excel ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel ਵਰਕਬੁੱਕ (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>ਰਿਮਾਈਂਡਰ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>ਰਿਮਾਈਂਡਰ ਭੇਜਣ ਲਈ ਇੰਟਰਨੈੱਟ ਨਾਲ ਜੁੜੋ।</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>ਪਹਿਲਾਂ ਸੈਟਿੰਗਾਂ ਵਿੱਚ WhatsApp ਸੁਨੇਹੇ ਚਾਲੂ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>ਭੁਗਤਾਨ ਰਿਮਾਈਂਡਰ ਭੇਜੀਏ?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>@count ਬਕਾਇਆ ਬਿੱਲਾਂ ਨੂੰ ਇਸ ਉੱਤੇ ਰਿਮਾਈਂਡਰ ਜਾਵੇਗਾ: @channels.

ਵੱਧ ਤੋਂ ਵੱਧ ਖ਼ਰਚਾ: ਵਾਲਿਟ ਵਿੱਚੋਂ ₹@cost (ਅੱਜ ਪਹਿਲਾਂ ਹੀ ਰਿਮਾਈਂਡਰ ਲੈ ਚੁੱਕੇ ਬਿੱਲ ਮੁਫ਼ਤ ਛੱਡ ਦਿੱਤੇ ਜਾਂਦੇ ਹਨ)।</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>ਰਿਮਾਈਂਡਰ ਭੇਜੇ ਜਾ ਰਹੇ ਹਨ...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total ਵਿੱਚੋਂ @done ਸੁਨੇਹੇ ਹੋ ਗਏ</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent ਭੇਜੇ, @already ਅੱਜ ਪਹਿਲਾਂ ਹੀ ਭੇਜੇ ਜਾ ਚੁੱਕੇ</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count ਅਜੇ ਭੇਜੇ ਜਾ ਰਹੇ ਹਨ</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count ਦਾ ਫ਼ੋਨ ਨੰਬਰ ਸਹੀ ਨਹੀਂ</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — ਰੁਕਿਆ: ਵਾਲਿਟ ਬਕਾਇਆ ਘੱਟ ਹੈ</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>ਰਿਮਾਈਂਡਰ ਰੁਕੇ: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 ਪਾਰਟੀ</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 ਆਈਟਮ</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count ਆਈਟਮਾਂ</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>ਸਾਲ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>ਕਸਟਮਾਈਜ਼ ਕਰੋ</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>ਇਨਵੌਇਸ ਸੂਚੀ ਕਸਟਮਾਈਜ਼ ਕਰੋ</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>ਛੋਟੀਆਂ ਕਤਾਰਾਂ</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>ਇੱਕ ਸਕ੍ਰੀਨ 'ਤੇ ਲਗਭਗ 5–8 ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>ਟੈਕਸ ਵੇਰਵੇ ਦਿਖਾਓ</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>ਟੈਕਸਯੋਗ ਮੁੱਲ ਅਤੇ GST ਰਕਮ</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>ਭੁਗਤਾਨ ਵੇਰਵੇ ਦਿਖਾਓ</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>ਭੁਗਤਾਨ ਕੀਤੀ ਰਕਮ ਅਤੇ ਬਕਾਇਆ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive ਤਿਆਰ</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive ਜੁੜਿਆ ਹੈ</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive ਜੁੜਿਆ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>ਆਪਣੇ-ਆਪ ਇਨਕ੍ਰਿਪਟਡ ਬੈਕਅੱਪ ਲਈ Google Drive ਜੋੜੋ</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  ਪਿਛਲਾ: @last  ਅਗਲਾ: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>ਪੁਰਾਣੇ ਬੈਕਅੱਪ Google Drive ਤੋਂ ਹਟਾਏ ਨਹੀਂ ਜਾ ਸਕੇ।</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ਬੰਦ</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB ਖੁੱਲ੍ਹਾ ਹੋਣ ਤੇ @autoBackupFrequency ਚੱਲਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>ਆਪਣੇ-ਆਪ ਬੈਕਅੱਪ @autoBackupFrequency ਹੁੰਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>ਆਨਲਾਈਨ ਬੈਕਅੱਪ ਅਤੇ WhatsApp ਮੈਸੇਜ ਲਈ ਆਪਣਾ Google ਖਾਤਾ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email ਨਾਲ ਜੁੜਿਆ — ਬਦਲਣ ਲਈ ਟੈਪ ਕਰੋ</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency ਇਨਕ੍ਰਿਪਟਡ ਬੈਕਅੱਪ ਤਿਆਰ ਹੈ।</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>ਆਪਣੇ-ਆਪ ਬੈਕਅੱਪ ਲਈ ਬੈਕਅੱਪ ਪਾਸਵਰਡ ਸੈੱਟ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google ਖਾਤੇ ਦੀ ਜਾਣਕਾਰੀ ਇਸ ਡਿਵਾਈਸ ਤੋਂ ਹਟਾ ਦਿੱਤੀ।</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>ਇਨਕ੍ਰਿਪਟਡ ਬੈਕਅੱਪ Google Drive ਤੇ ਅੱਪਲੋਡ ਹੋ ਗਿਆ।</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>Google Drive ਬੈਕਅੱਪ ਪਹਿਲਾਂ ਹੀ ਚੱਲ ਰਿਹਾ ਹੈ।</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>ਤੁਹਾਡੇ Google Drive ਵਿੱਚ ਕੋਈ ਬੈਕਅੱਪ ਫ਼ਾਈਲ ਨਹੀਂ ਮਿਲੀ।</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>ਬੈਕਅੱਪ @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type ਬੈਕਅੱਪ - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>ਐਪ ਚੱਲਣ ਤੇ ZUB @frequencyLabel Google Drive ਤੇ ਬੈਕਅੱਪ ਲਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>ਆਪਣੇ-ਆਪ Google Drive ਬੈਕਅੱਪ ਬੰਦ ਹਨ।</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>ਆਪਣੇ-ਆਪ Google Drive ਬੈਕਅੱਪ ਹੁਣ @frequency ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>ਅਗਲੇ Google Drive ਬੈਕਅੱਪ ਨਵੇਂ ਪਾਸਵਰਡ ਨਾਲ ਬਣਨਗੇ।</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>ਰੋਜ਼ਾਨਾ</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>ਸੈੱਟ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive ਬੈਕਅੱਪ ਅੱਪਲੋਡ ਹੋ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>ਰੋਜ਼ਾਨਾ Google Drive ਬੈਕਅੱਪ ਚੱਲ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>ਹਫ਼ਤਾਵਾਰੀ Google Drive ਬੈਕਅੱਪ ਚੱਲ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>ਮਹੀਨਾਵਾਰ Google Drive ਬੈਕਅੱਪ ਚੱਲ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>ਰੋਜ਼ਾਨਾ Google Drive ਬੈਕਅੱਪ ਪੂਰਾ ਹੋਇਆ।</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>ਹਫ਼ਤਾਵਾਰੀ Google Drive ਬੈਕਅੱਪ ਪੂਰਾ ਹੋਇਆ।</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>ਮਹੀਨਾਵਾਰ Google Drive ਬੈਕਅੱਪ ਪੂਰਾ ਹੋਇਆ।</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive ਬੈਕਅੱਪ ਪੂਰਾ ਹੋਇਆ।</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>ਰੋਜ਼ਾਨਾ Google Drive ਬੈਕਅੱਪ ਨਹੀਂ ਹੋ ਸਕਿਆ।</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>ਹਫ਼ਤਾਵਾਰੀ Google Drive ਬੈਕਅੱਪ ਨਹੀਂ ਹੋ ਸਕਿਆ।</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>ਮਹੀਨਾਵਾਰ Google Drive ਬੈਕਅੱਪ ਨਹੀਂ ਹੋ ਸਕਿਆ।</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive ਬੈਕਅੱਪ ਨਹੀਂ ਹੋ ਸਕਿਆ।</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive ਬੈਕਅੱਪ</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>ਆਟੋ ਬੈਕਅੱਪ</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>ਬੈਕਅੱਪ ਕਿੰਨੀ ਵਾਰ</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>ਬੈਕਅੱਪ ਕਿੰਨੀ ਵਾਰ</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google ਖਾਤਾ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google ਖਾਤਾ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>ਸੰਭਾਲੀ Drive ਜਾਣਕਾਰੀ ਇਸ ਡਿਵਾਈਸ ਤੋਂ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>ਲੁਕਵੇਂ ਐਪ ਬੈਕਅੱਪ ਲਈ Google Drive ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>ਹੁਣੇ ਬੈਕਅੱਪ ਲਓ</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>ਇਨਕ੍ਰਿਪਟਡ ਬੈਕਅੱਪ ਸਿੱਧਾ Google Drive ਤੇ ਅੱਪਲੋਡ ਕਰੋ</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive ਤੋਂ ਰੀਸਟੋਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>ਲੁਕਵਾਂ Drive ਬੈਕਅੱਪ ਡਾਊਨਲੋਡ ਕਰਕੇ ਰੀਸਟੋਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>ਬੈਕਅੱਪ ਪਾਸਵਰਡ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>ਅਗਲੇ Drive ਬੈਕਅੱਪ ਲਈ ਨਵਾਂ ਪਾਸਵਰਡ ਵਰਤੋ</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>ਰੀਸਟੋਰ ਲਈ ਬੈਕਅੱਪ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google ਖਾਤਾ</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>ਇਸ ਨਾਲ ਸੰਭਾਲੀ Google ਜਾਣਕਾਰੀ ਅਤੇ Drive ਬੈਕਅੱਪ ਪਾਸਵਰਡ ਇਸ ਡਿਵਾਈਸ ਤੋਂ ਹਟ ਜਾਣਗੇ। Google Drive ਵਿਚਲੇ ਬੈਕਅੱਪ ਨਹੀਂ ਹਟਣਗੇ।</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google ਖਾਤਾ ਬਦਲਣਾ ਹੈ?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>ਇਸ ਨਾਲ ਇਹ ਡਿਵਾਈਸ ਜੁੜੇ Google ਖਾਤੇ ਤੋਂ ਸਾਈਨ ਆਊਟ ਹੋ ਜਾਵੇਗਾ। ਮੈਸੇਜ ਵਾਲਿਟ Google ਖਾਤੇ ਦਾ ਹੁੰਦਾ ਹੈ, ਇਸ ਲਈ ਹੋਰ ਖਾਤਾ ਜੋੜਨ ਤੇ ਉਸ ਖਾਤੇ ਦਾ ਵਾਲਿਟ ਆਵੇਗਾ। ਇਸ ਡਿਵਾਈਸ ਦਾ ZUB ਡਾਟਾ ਨਹੀਂ ਬਦਲੇਗਾ।</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>ਖਾਤਾ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive ਬੈਕਅੱਪ ਪਾਸਵਰਡ ਸੈੱਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive ਬੈਕਅੱਪ ਪਾਸਵਰਡ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive ਬੈਕਅੱਪ ਲਈ ਇੱਕ ਪਾਸਵਰਡ ਰੱਖੋ। ਇਸਨੂੰ ਸੰਭਾਲ ਕੇ ਰੱਖੋ, ਬੈਕਅੱਪ ਰੀਸਟੋਰ ਕਰਨ ਲਈ ਇਹੀ ਲੱਗੇਗਾ।</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>ਨਵੇਂ Google Drive ਬੈਕਅੱਪ ਇਸ ਪਾਸਵਰਡ ਨਾਲ ਬਣਨਗੇ। ਪੁਰਾਣੇ ਬੈਕਅੱਪ ਲਈ ਉਹੀ ਪਾਸਵਰਡ ਲੱਗੇਗਾ ਜਿਸ ਨਾਲ ਉਹ ਬਣੇ ਸਨ।</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>ਮੈਸੇਜਿੰਗ ਸੇਵਾਵਾਂ</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>ਤੁਹਾਡੇ ਵਾਲਿਟ ਨਾਲ ਜੁੜ ਰਹੇ ਹਾਂ... (ਇੱਕ ਵਾਰ ਇੰਟਰਨੈੱਟ ਚਾਹੀਦਾ ਹੈ)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>ਤੁਹਾਡੇ ਵਾਲਿਟ ਦਾ ਬੈਲੇਂਸ ਲੋਡ ਨਹੀਂ ਹੋ ਸਕਿਆ।</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>ਬੈਲੇਂਸ: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>ਸਰਵਰ ਤੋਂ ਤਾਜ਼ਾ ਨਹੀਂ ਹੋ ਸਕਿਆ। @date ਨੂੰ ਸੇਵ ਕੀਤੀ ਜਾਣਕਾਰੀ ਦਿਖਾ ਰਹੇ ਹਾਂ।</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel ਮੈਸੇਜ</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>ਇਨਵੌਇਸ ਦੀ ਜਾਣਕਾਰੀ ਅਤੇ ਬਕਾਇਆ ਅਲਰਟ ਭੇਜੋ — ਹਰ ਮੈਸੇਜ @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>ਉਪਲਬਧਤਾ ਜਾਂਚੀ ਨਹੀਂ ਜਾ ਸਕੀ — ਉੱਪਰ ਮੁੜ ਕੋਸ਼ਿਸ਼ ਕਰੋ ਦਬਾਓ</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>ਜਲਦੀ ਆ ਰਿਹਾ ਹੈ — ਇਹ ਸੇਵਾ ਹਾਲੇ ਉਪਲਬਧ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>ਤੁਹਾਡੇ ਵਾਲਿਟ ਦਾ ਬੈਲੇਂਸ ₹0 ਹੈ। ਮੈਸੇਜ ਭੇਜਣ ਲਈ ਵਾਲਿਟ ਵਿੱਚ ਘੱਟੋ-ਘੱਟ @minLabel ਪਾਓ। ਸੇਵਾ ਚਾਲੂ ਰਹੇਗੀ, ਪਰ ਮੈਸੇਜ ਤਾਂ ਹੀ ਜਾਣਗੇ ਜਦੋਂ ਵਾਲਿਟ ਵਿੱਚ ਪੂਰਾ ਬੈਲੇਂਸ ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel ਪਾਓ</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>ਆਪਣਾ ਇੰਟਰਨੈੱਟ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ ਅਤੇ ਮੁੜ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>ਵਾਲਿਟ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>ਰੋਜ਼ਾਨਾ ਆਪਣੇ-ਆਪ ਬਕਾਇਆ ਅਲਰਟ</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>ਐਪ ਚੱਲਦੇ ਸਮੇਂ, ਬਕਾਇਆ ਵਾਲੇ ਗਾਹਕਾਂ ਨੂੰ ਰੋਜ਼ ਇੱਕ WhatsApp ਰਿਮਾਈਂਡਰ ਜਾਂਦਾ ਹੈ। ਹਰ ਮੈਸੇਜ ਦਾ ਪੈਸਾ ਵਾਲਿਟ ਵਿੱਚੋਂ ਕੱਟਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CA ਨੂੰ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>ਭੇਜ ਰਹੇ ਹਾਂ…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>ਤੁਹਾਡੇ CA ਨੂੰ ਭੇਜ ਦਿੱਤਾ</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>ਲਿੰਕ ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA ਦਾ ਈਮੇਲ ਪਤਾ</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>ਆਪਣੇ CA ਦਾ ਈਮੇਲ ਪਤਾ ਲਿਖੋ।</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>ਇਨਵੌਇਸ ਫ਼ਾਈਲ ਨਹੀਂ ਬਣ ਸਕੀ।</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Drive ਵਿੱਚ ਸਾਈਨ ਇਨ ਲਾਜ਼ਮੀ ਹੈ। ਇੱਕ ਬ੍ਰਾਊਜ਼ਰ ਵਿੰਡੋ ਖੁੱਲ੍ਹੀ ਹੋਵੇਗੀ — ਸਾਈਨ ਇਨ ਪੂਰਾ ਕਰਕੇ ਮੁੜ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Drive &apos;ਤੇ ਅੱਪਲੋਡ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਆਪਣਾ ਇੰਟਰਨੈੱਟ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ ਅਤੇ ਮੁੜ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count ਇਨਵੌਇਸ · ਸਾਰੇ ਉਪਲਬਧ ਇਨਵੌਇਸ</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count ਇਨਵੌਇਸ · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount ਇਨਵੌਇਸ ਤੁਹਾਡੇ Google Drive ਵਿੱਚ &quot;@fileName&quot; ਵਿੱਚ ਭੇਜੇ ਗਏ ਅਤੇ @caEmail ਨਾਲ ਸ਼ੇਅਰ ਕੀਤੇ ਗਏ। ਉਹਨਾਂ ਨੂੰ ਲਿੰਕ ਈਮੇਲ ਕਰ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>ਪੂਰਾ ਇਨਵੌਇਸ ਸਾਰ ਅਤੇ GST ਆਈਟਮ ਵੇਰਵੇ ਤੁਹਾਡੇ ਆਪਣੇ Google Drive ਵਿੱਚ ਇੱਕ Excel ਫ਼ਾਈਲ ਵਿੱਚ ਜਾਂਦੇ ਹਨ ਅਤੇ ਸਿਰਫ਼ ਤੁਹਾਡੇ CA ਨਾਲ ਨਿੱਜੀ ਤੌਰ &apos;ਤੇ ਸ਼ੇਅਰ ਹੁੰਦੇ ਹਨ — ਪਹੁੰਚ ਸਿਰਫ਼ ਉਹਨਾਂ ਨੂੰ ਮਿਲਦੀ ਹੈ, ਅਤੇ Google ਉਹਨਾਂ ਨੂੰ ਲਿੰਕ ਈਮੇਲ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>ਆਪਣਾ ਡਾਟਾ ਐਕਸਪੋਰਟ ਕਰੋ, ਫਿਰ ਆਪਣਾ ਖਾਤਾ ਅਤੇ ਇਸ ਡਿਵਾਈਸ ਦਾ ਡਾਟਾ ਹਮੇਸ਼ਾ ਲਈ ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count ਗਾਹਕ ਇੰਪੋਰਟ ਕੀਤੇ ਗਏ</translation>
    </message>
</context>
</TS>
