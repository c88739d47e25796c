<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count விலைப்பட்டியல்(கள்)</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName தேவை</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>மாநிலம் தேவை</translation>
    </message>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  வியாபாரம் இனி எளிது</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>வாலட் &amp; மெசேஜ்கள்</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>வழிசெலுத்தல்</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>வெளியேறு</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>பக்கப்பட்டியைத் திற</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>பக்கப்பட்டியைச் சுருக்கு</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>வழிசெலுத்தல் மெனுவைத் திற</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>வெளியேற வேண்டுமா?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>இது இந்தச் சாதனத்தை உங்கள் Google கணக்கிலிருந்து வெளியேற்றும். உங்கள் வியாபாரத் தரவு இந்தச் சாதனத்திலேயே இருக்கும்.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்து</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>மேலும் விருப்பங்கள்</translation>
    </message>
    <message>
        <source>More</source>
        <translation>மேலும்</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>விற்பனை</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>மதிப்பீடுகள்</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>கிரெடிட் நோட்டுகள்</translation>
    </message>
    <message>
        <source>Debit Notes</source>
        <translation>டெபிட் நோட்டுகள்</translation>
    </message>
    <message>
        <source>Pro-forma Invoices</source>
        <translation>புரோ-ஃபார்மா இன்வாய்ஸ்கள்</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>டெலிவரி சலான்கள்</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>விற்பனை இன்வாய்ஸ்கள்</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>இறக்குமதி செய்த விற்பனை ஆர்டர்கள்</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>இன்வாய்ஸ் PDFகள்</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ஏற்றுமதி</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>வாடிக்கையாளர்கள்</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>பொருட்கள்</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>சப்ளையர்கள்</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>கொள்முதல் ஆர்டர்கள்</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>கொள்முதல் இன்வாய்ஸ்கள்</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>செலவுகள்</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>சம்பளம்</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>லாபம் &amp; நஷ்டம்</translation>
    </message>
    <message>
        <source>GST Reports</source>
        <translation>GST அறிக்கைகள்</translation>
    </message>
    <message>
        <source>Payment Ledger</source>
        <translation>பணம் பதிவேடு</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>தணிக்கை பதிவு</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>டெம்ப்ளேட்கள்</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>வளரும் வியாபாரங்களுக்காக</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>உங்கள் வியாபாரத்தை நடத்த
எளிய வழி.</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>விற்பனை, ஸ்டாக், பணம், அறிக்கைகள் எல்லாம் ஒரே இடத்தில் — நீங்கள் வாடிக்கையாளர்களில் கவனம் செலுத்தலாம்.</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>ஸ்டாக்</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>பணப்புழக்கம்</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>உங்கள் பணியிடம் திறக்கிறது</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>மீண்டும் முயல்க</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>உங்கள் வியாபாரத் தரவு இந்தச் சாதனத்திலேயே இருக்கும்.</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>வியாபார விவரம்</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>வரவேற்கிறோம்! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>உங்கள் வியாபாரம்</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>இரண்டே எளிய படிகள், பிறகு உங்கள் முதல் இன்வாய்ஸை உருவாக்கலாம்.</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>இந்த விவரங்கள் உங்கள் ஒவ்வொரு இன்வாய்ஸிலும் அச்சிடப்படும்.</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>வியாபார விவரங்கள்</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>பெயர், GSTIN, முகவரி</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>பணம் செலுத்தும் விவரங்கள்</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI &amp; வங்கி · விருப்பம்</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>இந்தக் கணினியில் சேமிக்கப்பட்டது. அமைப்புகளில் எப்போது வேண்டுமானாலும் மாற்றலாம்.</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>படி @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>உங்கள் வியாபாரம் பற்றிச் சொல்லுங்கள்</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>வாடிக்கையாளர்கள் உங்களுக்கு எப்படி பணம் செலுத்துவார்கள்?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>இது உங்கள் இன்வாய்ஸ்களின் மேலே தெரியும்.</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>விருப்பம். வாடிக்கையாளர்கள் எளிதாகப் பணம் செலுத்த இன்வாய்ஸில் அச்சிடப்படும். பின்னர் சேர்க்க காலியாக விடுங்கள்.</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>வியாபாரப் பெயர்</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>எ.கா. சர்மா டிரேடர்ஸ்</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (விருப்பம்)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST பதிவு இல்லையெனில் காலியாக விடுங்கள்</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>தொலைபேசி</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>மின்னஞ்சல்</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>முகவரி</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>கடை / கட்டடம், தெரு, பகுதி</translation>
    </message>
    <message>
        <source>City</source>
        <translation>நகரம்</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>பின்கோடு</translation>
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
        <translation>எ.கா. </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>வங்கிக் கணக்கு</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>வங்கிப் பெயர்</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>கணக்கு எண்</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC குறியீடு</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>கிளை</translation>
    </message>
    <message>
        <source>State</source>
        <translation>மாநிலம்</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>உங்கள் மாநிலத்தைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>உங்கள் GSTIN-இலிருந்து நிரப்பப்பட்டது</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>தொடர்க</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>அமைப்பை முடி</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>மாற்றங்களைச் சேமி</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>இன்வாய்ஸ் முன்னோட்டம்: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF சேமி</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF கோப்புகள் (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF பக்கங்கள்</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>பக்கம் @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF தயாராகிறது…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF உருவாக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>மீண்டும் முயல்க</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count பக்கங்கள்</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>காகிதம்</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>பக்க அளவு</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>கிடைமட்டம்</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>இப்படிச் சேமி…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>அச்சிடு</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>புதிய இன்வாய்ஸ்</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>இன்வாய்ஸ் தேதியைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>இன்வாய்ஸைச் சரிபார்</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>பொருட்கள்</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>விவரம்</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>விலை</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>மொத்தம்</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>மொத்தத் தொகை</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>பணம் செலுத்தும் விவரங்கள்</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>பெற்ற தொகை</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>முறை</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>ஸ்டாக்கைப் புதுப்பித்து PDF உருவாக்கவும்.</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>உறுதிசெய்து சேமி</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>வாடிக்கையாளரைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>பெயர், தொலைபேசி அல்லது முகவரி மூலம் தேடு...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>வாடிக்கையாளர் யாரும் இல்லை</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>வாடிக்கையாளரைச் சேர்</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>புதிதாகச் சேர்</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>பில் யாருக்கு</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>பொருட்களைச் சேர்க்கும் முன் வாடிக்கையாளரைத் தேர்ந்தெடுங்கள், அப்போதுதான் சரியான மாநிலப்படி வரி கணக்கிடப்படும்.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>வாடிக்கையாளர்</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>விநியோக இடம்</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>பெயர் அல்லது GSTIN மூலம் வாடிக்கையாளரைத் தேடு</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>அளவு, விலையை மாற்று</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>பொருளை நீக்கு</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>வரிக்குட்பட்டது</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>இன்னும் பொருட்கள் சேர்க்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>பில் யாருக்கு</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>பொருட்களைச் சேர்</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>சரிபார்ப்பு</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>பொருட்களை நீக்கு</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>சேமிக்கும் முன் வரி, மொத்தம், பணத்தைச் சரிபாருங்கள்.</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>மொத்தத் தொகை</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>இன்வாய்ஸ் தேதி</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>இன்வாய்ஸ் முன்னோட்டம்</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>இன்வாய்ஸ் உருவாக்கு</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>சேமித்தால் ஸ்டாக் புதுப்பிக்கப்பட்டு இன்வாய்ஸ் முன்னோட்டம் திறக்கும்.</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>பொருளைத் தேடி, அளவையும் GST உட்பட்ட விலையையும் உறுதிசெய்து, இன்வாய்ஸில் சேருங்கள்.</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>பொருள் அல்லது சேவை</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>விற்பனை விலை (GST உட்பட)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>விற்பனை விலை</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>விலை GST உட்பட</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>விலை</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>வரி உட்பட ஒரு யூனிட் விலையை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>ஒரு யூனிட் விலையை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>யூனிட், வரியுடன்</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>/யூனிட்</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>தொகையில் GST சேர்ந்திருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST உட்பட</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>வரிசைப் பொருளைச் சேர்</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>சேர்</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>வரிசை மொத்தம்</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>வரிக்குட்பட்டது: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>மொத்தம்: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>பொருளைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>பொருளைத் தேடு...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>பொருட்கள் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>வரிசைப் பொருளைத் திருத்து</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>ஒரு யூனிட் விலை (GST உட்பட)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>ஒரு யூனிட் விலை</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>புதிய வரிசை மொத்தம்</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>பொருளைப் புதுப்பி</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>உருவாக்கு</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>முந்தைய மாதம்</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>அடுத்த மாதம்</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>தேதி தேர்ந்தெடுக்கவில்லை</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>பணம் வசூலி</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>நிலுவைத் தொகை</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>செலுத்தும் தொகை</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>பணம் செலுத்தும் முறை</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>குறிப்பு (விருப்பம்)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>எ.கா. UPI ID, காசோலை எண்</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>இந்தப் பணத்திற்குப் பிறகு இன்வாய்ஸ் &apos;செலுத்தப்பட்டது&apos; எனக் குறிக்கப்படும்.</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>வாடிக்கையாளரைத் திருத்து</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>வாடிக்கையாளர் / நிறுவனப் பெயர்</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (விருப்பம்)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>பில்லிங் மாநிலம்</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>மாநிலத்தைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>பில்லிங் முகவரி</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 இலக்கங்கள், எண்கள் மட்டும்</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>புதுப்பி</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>உருவாக்கு</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>பில் ஆஃப் சப்ளை</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>வரி இன்வாய்ஸ்</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>மதிப்பீடு</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>புரோஃபார்மா இன்வாய்ஸ்</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>டெலிவரி சலான்</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>கிரெடிட் நோட்</translation>
    </message>
    <message>
        <source>Debit Note</source>
        <translation>டெபிட் நோட்</translation>
    </message>
    <message>
        <source>Please select a customer first.</source>
        <translation>முதலில் வாடிக்கையாளரைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>அளவு பூஜ்ஜியத்தை விட அதிகமாக இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>அளவும் விலையும் பூஜ்ஜியத்தை விட அதிகமாக இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName-க்கு @currentStock @unitOfMeasure மட்டுமே உள்ளது. இன்வாய்ஸில் ஏற்கனவே @value @unitOfMeasure2 உள்ளது.</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName அளவு ஏற்கனவே உள்ள வரிசையுடன் சேர்க்கப்பட்டது.</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>மூலப் பொருள் கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName-க்கு @currentStock @unitOfMeasure மட்டுமே உள்ளது.</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>உங்கள் இன்வாய்ஸ்கள் ஏற்றப்படும் வரை காத்திருக்கவும்.</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>தற்போதைய சேமிப்பு முடியும் வரை காத்திருக்கவும்.</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>இன்வாய்ஸ் @invoiceNumber சேமிக்கப்பட்டது, ஆனால் பட்டியலைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber சேமிக்கப்பட்டது, ஆனால் பட்டியலைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>காலியான அல்லது வாடிக்கையாளர் இல்லாத இன்வாய்ஸைச் சேமிக்க முடியாது</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>சரியான தொகையை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>இன்வாய்ஸைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>இன்வாய்ஸ் @invoiceNumber சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>காலியான அல்லது வாடிக்கையாளர் இல்லாத ஆவணத்தைச் சேமிக்க முடியாது</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>ஆவணத்தைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>இன்வாய்ஸைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>இன்வாய்ஸ் @invoiceNumber புதுப்பிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>மதிப்பீடுகள், புரோஃபார்மா இன்வாய்ஸ்கள், டெலிவரி சலான்களை மட்டுமே மாற்ற முடியும்</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>இந்த ஆவணம் ஏற்கனவே மாற்றப்பட்டுவிட்டது</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>இந்த ஆவணத்தின் வாடிக்கையாளர் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>மாற்ற முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>வாடிக்கையாளர் அல்லது நிறுவன விவரம் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>இன்வாய்ஸை நகலெடுக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber ஆக நகலெடுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>இன்வாய்ஸை ரத்து செய்ய முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>செயலில் உள்ள நிறுவன விவரம் இல்லை</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>இறக்குமதி செய்த ஆர்டரில் பொருட்கள் இல்லை</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>இறக்குமதி செய்த ஆர்டரிலிருந்து இன்வாய்ஸ் உருவாக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>இறக்குமதி செய்த ஆர்டரிலிருந்து இன்வாய்ஸ் @docNumber உருவாக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>இணக்க விவரங்களைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>இணக்க விவரங்கள் புதுப்பிக்கப்பட்டன</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>இன்வாய்ஸை நீக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>பட்டியலைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>இன்வாய்ஸ் @invoiceNumber நீக்கப்பட்டது, ஸ்டாக் திரும்பச் சேர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>பணத்தைப் பதிவு செய்ய முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>பணம் பதிவானது, ஆனால் பட்டியலைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount பணம் பதிவு செய்யப்பட்டது</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>திறந்த இன்வாய்ஸ்களில் நிலுவை இல்லை</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>வாடிக்கையாளர் பணத்தைப் பதிவு செய்ய முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>வாடிக்கையாளரைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>பொருளைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>வாடிக்கையாளர் சேர்க்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>வாடிக்கையாளர் புதுப்பிக்கப்பட்டார்</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>இந்த வாடிக்கையாளருக்கு @count இன்வாய்ஸ்கள் உள்ளன. முதலில் இன்வாய்ஸ்களை நீக்குங்கள்.</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>வாடிக்கையாளர் நீக்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>பொருள் சேர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>பொருள் புதுப்பிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>இந்தப் பொருள் @count இன்வாய்ஸ் வரிசைகளில் உள்ளது. முதலில் இன்வாய்ஸ்களிலிருந்து நீக்குங்கள்.</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>பொருள் நீக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName-இன் ஸ்டாக் இப்போது @newStock</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>சரியான GST மாநிலக் குறியீட்டை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>சரியான 15 எழுத்து GSTIN-ஐ உள்ளிடவும்</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN-இல் மாநிலக் குறியீடு தவறு</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN மாநிலக் குறியீடு பில்லிங் மாநிலத்துடன் பொருந்த வேண்டும்</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>சரியான 10 இலக்க இந்திய மொபைல் எண்ணை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>சரியான 6 இலக்க பின்கோடை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>சரியான மின்னஞ்சல் முகவரியை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 அல்லது 8 இலக்கங்களாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>சரியான UPI ID-ஐ உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>சரியான IFSC குறியீட்டை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName சரியான சதவீதமாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 முதல் 100 வரை இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName சரியான எண்ணாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName எதிர்மறையாக இருக்கக்கூடாது</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName பூஜ்ஜியத்தை விட அதிகமாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>முகப்பு</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>இன்றைய சுருக்கம்</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>பில்கள்</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>இன்வாய்ஸ், மதிப்பீடு, சலான்</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>யார் எவ்வளவு பாக்கி</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>பொருட்கள் &amp; ஸ்டாக்</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>பொருட்கள், விலைகள், ஸ்டாக்</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>கொள்முதல்</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>சப்ளையர்களும் அவர்களின் பில்களும்</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>செலவுகள் &amp; சம்பளம்</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>கடைச் செலவுகள், ஊழியர் சம்பளம்</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>அறிக்கைகள்</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, லாபம், பணம்</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>மெசேஜ்கள்</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp நினைவூட்டல்கள், வாலட்</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>வியாபாரம், டெம்ப்ளேட்கள், காப்புப்பிரதி</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>என் வியாபாரம்</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST அமைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST பதிவு இல்லை</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>வெளியேற முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>சில தரவை ஏற்ற முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>பணியிடம் ஏற்றப்படுகிறது...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>உங்கள் பணியிடத்தைத் திறக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label தேவை</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>சரியான மின்னஞ்சலை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>பின்கோடு 6 இலக்கங்களாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID இப்படி இருக்கும்: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 எழுத்துகளாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>வியாபாரப் பெயரும் மாநிலமும் தேவை.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>எல்லாம் தயார்!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>விவரம் சேமிக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF-ஐத் திறக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>அச்சிட முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF-ஐச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>சேமிக்க எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>கோப்பு எதுவும் தேர்ந்தெடுக்கவில்லை</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF இங்கே சேமிக்கப்பட்டது: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>தொலைபேசி எண் இல்லை</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>முகவரி இல்லை</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>பதிவு இல்லாதவர் • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>அளவு: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>மொத்தம்: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>வரிக்குட்பட்டது: ₹@taxableValue</translation>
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
        <translation>வரைவு @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>வாடிக்கையாளர் தேர்வு</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>வாடிக்கையாளர் இல்லை</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>தொடர வாடிக்கையாளரைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>வாடிக்கையாளரைத் தேர்ந்தெடுத்து பொருட்களைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>குறைந்தது ஒரு பொருளைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>வாடிக்கையாளரைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>மாநிலத்திற்குள் பரிவர்த்தனை</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>மாநிலங்களுக்கு இடையிலான பரிவர்த்தனை</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>உங்கள் வியாபாரத்திற்கு GSTIN இல்லை, எனவே இந்த பில்லில் GST சேர்க்கப்படாது.</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>இந்த இன்வாய்ஸுக்கு CGST, SGST பொருந்தும்.</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>இந்த இன்வாய்ஸுக்கு IGST பொருந்தும்.</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST இல்லை</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>பதிவு இல்லாதவர்</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN மாநிலக் குறியீடு (@gstin) பில்லிங் மாநிலத்துடன் (@billingStateCode) பொருந்தவில்லை. விநியோக இடத்தைச் சரிபாருங்கள்.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>துணை மொத்தம்</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>துணை மொத்தம் (வரிக்குட்பட்டது)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>மொத்த CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>மொத்த SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>மொத்த IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>மொத்த CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>ரவுண்ட் ஆஃப்</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber-இல் @invoiceItems பொருள்</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber-இல் @invoiceItems பொருட்கள்</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>வாடிக்கையாளரைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>வரிசைப் பொருட்கள் சேர்க்கப்பட்டன</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST உட்பட | @gstRate% GST | ஸ்டாக் @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | ஸ்டாக் @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>பொருளைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST உட்பட</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>இந்தப் பொருள் @currentStock @unitOfMeasure மட்டுமே உள்ளது.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>@currentStock @unitOfMeasure மட்டுமே உள்ளது</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>பொருந்தாது</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>இன்வாய்ஸ் எண்</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>இன்வாய்ஸ் தேதி</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>விநியோக இடம்</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ஜனவரி</translation>
    </message>
    <message>
        <source>February</source>
        <translation>பிப்ரவரி</translation>
    </message>
    <message>
        <source>March</source>
        <translation>மார்ச்</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ஏப்ரல்</translation>
    </message>
    <message>
        <source>May</source>
        <translation>மே</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ஜூன்</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ஜூலை</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ஆகஸ்ட்</translation>
    </message>
    <message>
        <source>September</source>
        <translation>செப்டம்பர்</translation>
    </message>
    <message>
        <source>October</source>
        <translation>அக்டோபர்</translation>
    </message>
    <message>
        <source>November</source>
        <translation>நவம்பர்</translation>
    </message>
    <message>
        <source>December</source>
        <translation>டிசம்பர்</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>முழுத் தொகை</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>பாதி</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>பணத்தைப் பதிவு செய்</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>பதிவு செய்</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>வங்கிப் பரிமாற்றம்</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>ரொக்கம்</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>கிரெடிட் கார்டு</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>காசோலை</translation>
    </message>
    <message>
        <source>Amount exceeds balance due</source>
        <translation>தொகை நிலுவையை விட அதிகம்</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>வாடிக்கையாளர் பெயர்</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>இதே பெயரும் தொலைபேசியும் கொண்ட வாடிக்கையாளர் ஏற்கனவே உள்ளார்.</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>ஆப் மொழி: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>ஆப் மொழி: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>புதுப்பிப்பு உள்ளது</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>புதியவை என்ன</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>பிறகு</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>நீங்களே பதிவிறக்கவும்</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>புதுப்பிப்பை நிறுவவும்</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>நீங்கள் ஏற்கனவே புதிய பதிப்பில் உள்ளீர்கள்.</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>புதுப்பிப்பைப் பதிவிறக்க முடியவில்லை. தயவுசெய்து நீங்களே பதிவிறக்கவும்.</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>உள்நுழைவு முடியவில்லை. இணைய இணைப்பைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>உள்நுழைந்தது, ஆனால் பணியிடத்தைத் திறக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>இந்த டேட்டா கோப்புடன் Tarvellon ஏற்கனவே திறந்துள்ளது.</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>இந்த டேட்டா கோப்பு Tarvellon-இன் புதிய பதிப்பில் உருவானது (ஸ்கீமா @version). தயவுசெய்து Tarvellon-ஐப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>டேட்டா கோப்பு @path சேதமடைந்துள்ளதால் Tarvellon அதைத் திறக்காது. கோப்பில் எந்த மாற்றமும் செய்யப்படவில்லை.</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>டேட்டா கோப்பு @path-இல் எழுத முடியாது: கோப்பு அல்லது அதன் கோப்புறை படிக்க மட்டுமே.</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>சரியான தேதியைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>இந்த ஆவணம் இப்போது இல்லை</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>உங்கள் டேட்டாவை ஏற்ற முடியவில்லை, எனவே சேமிப்பது நிறுத்தப்பட்டுள்ளது: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>ஒரு வரியில் அளவு, விலை அல்லது தொகை தவறாக உள்ளது</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>ஆவணத்தின் மொத்தத் தொகைகள் சரியாக இல்லை</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>இந்த வாடிக்கையாளர் இப்போது இல்லை</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>இந்தப் பொருள் இப்போது இல்லை</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>வாடிக்கையாளரின் பெயரை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>பொருளின் பெயரை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST மற்றும் செஸ் விகிதங்கள் 0 முதல் 100 வரை இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>சரியான விலைகளையும் இருப்பு அளவுகளையும் உள்ளிடவும்</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count பொருட்கள் ஏற்றுமதி செய்யப்பட்டன</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count வரிசைகள் தவிர்க்கப்பட்டன: @invalid தவறானவை (வரிசைகள் @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count வரிசைகள் தவிர்க்கப்பட்டன: @invalid தவறானவை (வரிசைகள் @rows), @present ஏற்கனவே உள்ளவை</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count வரிசைகள் தவிர்க்கப்பட்டன: @present ஏற்கனவே உள்ளவை</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount விலைப்பட்டியல்(கள்) ஏற்றுமதிக்குத் தயார்</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file திறக்க முடியவில்லை: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file இல்லை</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file இல் @part பகுதி இல்லை</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file இல் தாள் @index இல்லை</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file இல் தாள்கள் இல்லை</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file இல் @limit க்கு மேல் zip உள்ளீடுகள் உள்ளன</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file பழைய .xls பணிப்புத்தகம்: அதை .xlsx ஆகச் சேமித்து மீண்டும் இறக்குமதி செய்யவும்</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file கடவுச்சொல்லால் பூட்டப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB ஐ விடப் பெரியது</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx பணிப்புத்தகம் அல்ல அல்லது சேதமடைந்துள்ளது (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file படிக்க முடியாத அளவு பெரியது</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file இல் &quot;@sheet&quot; தாளின் பெயர் உள்ளது, ஆனால் அதன் பகுதி இல்லை</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file இல் store அல்லது deflate அல்லாத compression முறை உள்ளது</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices விலைப்பட்டியல்(கள்) இங்கே ஏற்றுமதி செய்யப்பட்டன:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part படிக்க முடியவில்லை: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part இல் DOCTYPE உள்ளது, பணிப்புத்தகங்களில் அது ஒருபோதும் இருக்காது</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part கடைசிப் பகுதிக்கு முன்பே முடிகிறது: கோப்பு முழுமையற்றது</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part இல் ஒரே உரை @limit MiB ஐ விடப் பெரியது</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part விரியும்போது @limit MiB ஐத் தாண்டுகிறது</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (வரி @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place இல் @limit க்கு மேல் கலங்கள் உள்ளன</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: கலம் @cell, XFD1048576 க்கு அப்பால் உள்ளது</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value எண் அல்ல</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>கிடைக்கும் அனைத்து விலைப்பட்டியல்களும்</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>எதிர்பாராத பிழை ஏற்பட்டது: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>மற்றொரு இறக்குமதி இன்னும் நடக்கிறது</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>@path கோப்புறையை உருவாக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>விருப்பத் தேதி வரம்பைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>அனைத்து விலைப்பட்டியல்கள், இந்த வாரம், இந்த மாதம் அல்லது விருப்பத் தேதி வரம்பைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>ஆவணம் @number, நெடுவரிசை &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>வரம்பைத் திருத்து</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>இறுதி தேதி</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>விலைப்பட்டியல் ஏற்றுமதி</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>ஏற்றுமதி காலம்</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>ஏற்றுமதி வெற்றி</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>விலைப்பட்டியல் சுருக்கம் மற்றும் GST பொருள் விவரங்களை Excel க்கு ஏற்றுமதி செய்யவும்</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) க்கு ஏற்றுமதி செய்</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel கோப்பை உருவாக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>வார்ப்புருவை உருவாக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel உருவாகிறது...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>இறக்குமதி தோல்வி: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>ஏற்றுமதி செய்ய வாடிக்கையாளர்கள் இல்லை</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>ஆவணங்கள் கோப்புறை இல்லை</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset க்கு விலைப்பட்டியல்கள் இல்லை</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>ஏற்றுமதி செய்ய பொருட்கள் இல்லை</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>நினைவகம் போதவில்லை</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>வரிசை @row, நெடுவரிசை &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>தேதி வரம்பைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;</source>
        <translation>தாள் &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;, cell @cell: @problem</source>
        <translation>தாள் &quot;@sheet&quot;, கலம் @cell: @problem</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>தொடக்க தேதி</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>இந்தக் காலத்தில் @count விலைப்பட்டியல் வரிகள் உள்ளன; ஒரு தாளில் அதிகபட்சம் 1,048,575 மட்டுமே. குறைந்த காலத்தை ஏற்றுமதி செய்யவும்.</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>பணிப்புத்தகம் காலியாக வந்தது</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>கலம் @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>தற்காலிகக் கோப்புறை இல்லை</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>பகிர்ந்த உரை @index இல்லை</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>தாள் &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>தொகை சரியான எண் அல்ல</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>உரை 32,767 எழுத்துகளை விட நீளம்</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>பணிப்புத்தகத்தை உருவாக்க முடியாது</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>பணிப்புத்தகத்தை எழுத முடியாது</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count வாடிக்கையாளர்கள் ஏற்றுமதி செய்யப்பட்டனர்</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>விரைவுச் செயல்கள்</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>தினமும் செய்யும் எல்லா வேலைகளும், ஒரே கிளிக்கில்</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>வாடிக்கையாளருக்கு பில் போடுங்கள்</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>பயன்பாட்டில்</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>நீளவாக்கு</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>@folder கோப்புறையை உருவாக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count இன்வாய்ஸ் PDF இங்கே உருவாக்கப்பட்டது:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder இல் @total இல் @written கோப்புகள்</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>தற்போதைய வடிவமைப்பு: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>அனைத்தும்</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>தோற்றம்</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>பயன்படுத்தப்பட்டது: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>பிராண்ட் நிறம்</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>உங்கள் இன்வாய்ஸ்களின் வடிவமைப்பு, நிறம், பிராண்டிங்கைப் பார்த்து உங்கள் விருப்பப்படி மாற்றுங்கள்.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>மாற்று</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>லோகோவைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>வடிகட்டிகளை அழி</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>தேடலை அழி</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>நிறுவன லோகோ</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>தேதி வரம்பு</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>லோகோவை நகலெடுக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>இன்வாய்ஸ் PDF உருவாக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>விருப்பங்களைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>இன்வாய்ஸ் PDF உருவாக்கு</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>தேர்ந்தெடுத்த தேதிகளின் இன்வாய்ஸ் PDF கோப்புகளை உருவாக்குங்கள்</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>உருவாகிறது @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>உங்கள் PDF தலைப்புகள் மற்றும் சிறப்புப் பகுதிகளுக்கு.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>படங்கள்</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>அச்சில் லோகோவைச் சேர்</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>இன்வாய்ஸ் டெம்ப்ளேட்கள்</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>இன்வாய்ஸ்கள்</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>லோகோ</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>தேர்ந்தெடுத்த தேதிகளில் இன்வாய்ஸ் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>இந்தத் தேதிகளில் இன்வாய்ஸ் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>டெம்ப்ளேட் எதுவும் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDF உருவாக்கப்பட்டன</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>செலுத்தியது</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>முன்னோட்டம்</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>இந்த டெம்ப்ளேட்டில் உங்கள் இன்வாய்ஸ்கள் எப்படி இருக்கும் எனப் பாருங்கள்</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>விருப்பங்களைச் சேமி</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>டெம்ப்ளேட்களைத் தேடு...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>தேர்ந்தெடுத்த நிறம்</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>சதுரம் அல்லது 200x80px PNG</translation>
    </message>
    <message>
        <source>Template Preview</source>
        <translation>டெம்ப்ளேட் முன்னோட்டம்</translation>
    </message>
    <message>
        <source>Template Settings</source>
        <translation>டெம்ப்ளேட் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Text-only header</source>
        <translation>எழுத்து மட்டும் உள்ள தலைப்பு</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>ஆவணங்கள் கோப்புறை தெரியவில்லை</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>தெர்மல்</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>தேடலையோ வடிவ வடிகட்டிகளையோ மாற்றிப் பாருங்கள்.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>தெரியாதது</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>உங்கள் லோகோ படத்தைப் பதிவேற்றவும்</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>ஆவணங்களில் தெரிய உங்கள் லோகோவைப் பதிவேற்றவும்.</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>பொருள் #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>போன்: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>வரைவு</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>சப்ளையருக்கு அனுப்பப்பட்டது</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>சரக்கு வந்துவிட்டது</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ரத்தானது</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>திருத்து</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>அனுப்பியதாகக் குறி</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>வந்ததாகக் குறி</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>கொள்முதல் இன்வாய்ஸாக மாற்று</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; நீக்கவா? இதைத் திரும்பப் பெற முடியாது.</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>மாற்றப்படுவது: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items பொருள் • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>இன்வாய்ஸ் எண்ணை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>குறிப்பு: @notes</translation>
    </message>
    <message>
        <source>Ref PO: @poNumber</source>
        <translation>குறிப்பு PO: @poNumber</translation>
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
        <translation>வரிக்குரிய தொகை</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>செஸ்</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>மொத்த வரி</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>கொள்முதல் ஆர்டரைத் திருத்து – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>கொள்முதல் ஆர்டர் உருவாக்கு</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>அளவு: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>மொத்தம்: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>சப்ளையரைத் தேர்ந்தெடுத்து பொருட்களைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>கொள்முதல் இன்வாய்ஸைத் திருத்து – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>கொள்முதல் இன்வாய்ஸைப் பதிவு செய்</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>வாங்கிய விலை (GST உட்பட)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>விலை (GST உட்பட)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>விலை (GST இல்லாமல்)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>வரி உட்பட விலை</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>வரியுடன்</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>வரி இல்லாமல்</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST இல்லாமல்</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% வரி</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>வரி: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>மொத்தம்: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>தேவையான எல்லா விவரங்களையும் நிரப்பவும்</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>பொருள்</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>அனுப்பியவை</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>வந்தவை</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>கொள்முதல் ஆர்டர்களை உருவாக்கி நிர்வகிக்கவும்</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>புதிய PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>கொள்முதல் ஆர்டர்களைத் தேடு...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>கொள்முதல் ஆர்டர்கள் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>சப்ளையர் இன்வாய்ஸ்களையும் கொள்முதலையும் கண்காணிக்கவும்</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>கொள்முதலைப் பதிவு செய்</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>கொள்முதல் இன்வாய்ஸ்களைத் தேடு...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>கொள்முதல் இன்வாய்ஸ்கள் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI ஆக மாற்று</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>கொள்முதல் ஆர்டர்</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>சப்ளையர்</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>ஆர்டர் மொத்தம்</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>கொள்முதல் இன்வாய்ஸ்</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>சப்ளையர் இன்வாய்ஸ் எண் *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>சப்ளையரின் இன்வாய்ஸ் எண்ணை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>மாற்று</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>கொள்முதல் ஆர்டரை நீக்கு</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>வரி: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>இன்வாய்ஸ் எண் *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>சப்ளையர் *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>சப்ளையரைத் தேடித் தேர்ந்தெடு...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>விலை உள்ளீடு:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>பொருளைத் தேடித் தேர்ந்தெடு...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>வரி %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>பொருளைச் சேர்</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>சப்ளையரைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>சப்ளையரைத் தேடு...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>சப்ளையர்கள் எவரும் இல்லை</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO-ஐப் புதுப்பி</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO உருவாக்கு</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>சப்ளையர் பெயர் தேவை</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>தேதியைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>கொள்முதல் தரவை ஏற்ற முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>சப்ளையரைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>சப்ளையர் சேர்க்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>சப்ளையர் புதுப்பிக்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>சப்ளையரை நீக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>இந்த சப்ளையருக்கு @cnt கொள்முதல் ஆர்டர்கள் உள்ளன.</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>இந்த சப்ளையருக்கு @cnt கொள்முதல் இன்வாய்ஸ்கள் உள்ளன.</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>சப்ளையர் நீக்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>செலவைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>செலவு பதிவானது, ஆனால் பட்டியலைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>செலவு பதிவானது</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>செலவு புதுப்பிக்கப்பட்டது, ஆனால் பட்டியலைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>செலவு புதுப்பிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>செலவை நீக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>செலவு நீக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>வகையைச் சேர்க்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>வகையின் பெயர் தேவை</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>வகை சேர்க்கப்பட்டது, ஆனால் பட்டியலைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>கொள்முதல் இன்வாய்ஸுக்கு கிரெடிட் நோட் எண் இருக்கக் கூடாது</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO-ஐச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>கொள்முதல் ஆர்டர் @poNumber சேமிக்கப்பட்டது, ஆனால் பட்டியலைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>கொள்முதல் ஆர்டர் @poNumber சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO-ஐப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>கொள்முதல் ஆர்டர் @poNumber புதுப்பிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO நிலையை மாற்ற முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO-ஐ நீக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>இந்த கொள்முதல் ஆர்டருக்கு @cnt கொள்முதல் இன்வாய்ஸ்கள் உள்ளன.</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>கொள்முதல் ஆர்டர் நீக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>கொள்முதல் இன்வாய்ஸைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>கொள்முதல் இன்வாய்ஸ் @piNumber சேமிக்கப்பட்டது, ஆனால் பட்டியலைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>கொள்முதல் இன்வாய்ஸ் @piNumber சேமிக்கப்பட்டது. ஸ்டாக் புதுப்பிக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>கொள்முதல் இன்வாய்ஸைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>கொள்முதல் இன்வாய்ஸ் @piNumber புதுப்பிக்கப்பட்டது. ஸ்டாக் சரிசெய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>இந்த கொள்முதல் ஆர்டர் ஏற்கனவே மாற்றப்பட்டுவிட்டது</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>இந்தப் பதிவு இப்போது இல்லை</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>சம்பளச் சீட்டு: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>ஊழியரைத் திருத்து</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>ஊழியரைச் சேர்</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>ஊழியர் குறியீடு *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>பெயர் *</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>பதவி</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>துறை</translation>
    </message>
    <message>
        <source>Monthly Salary *</source>
        <translation>மாதச் சம்பளம் *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>சேர்ந்த தேதி</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>வங்கியின் பெயர்</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>கணக்கு எண்</translation>
    </message>
    <message>
        <source>IFSC Code</source>
        <translation>IFSC குறியீடு</translation>
    </message>
    <message>
        <source>Active Employee</source>
        <translation>பணியில் உள்ள ஊழியர்</translation>
    </message>
    <message>
        <source>Add Salary</source>
        <translation>சம்பளம் சேர்</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>சம்பளப் பதிவைத் திருத்து</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>சம்பளப் பதிவைச் சேர்</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>ஊழியர் *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>ஊழியரைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>சம்பள மாதம் (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>செலுத்திய தேதி</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>அடிப்படைச் சம்பளம் *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>படிகள்</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>பிடித்தங்கள்</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>செலுத்தல் குறிப்பு எண்</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>குறிப்புகள்</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>சம்பளச் சீட்டு PDF பார்</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>ஊழியரை நீக்கு</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>@employee ஐ நீக்கவா?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>சம்பளப் பதிவை நீக்கு</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>@formattedSalaryMonth சம்பளப் பதிவை நீக்கவா?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>ஊழியர்கள், சம்பளப் பதிவுகள், சம்பளச் சீட்டு PDF-களை நிர்வகி</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>ஊழியர்</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>சம்பளம்</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>ஊழியர்கள்</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>மாதச் சம்பளச் செலவு</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>இந்த மாதம் கொடுத்தது</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>சம்பளப் பதிவுகள்</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>சம்பளத் தரவை ஏற்ற முடியவில்லை</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>ஊழியர்களைத் தேடு...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>ஊழியர்கள் யாரும் இல்லை</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>சம்பளப் பதிவுகளைத் தேடு...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>சம்பளப் பதிவுகள் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>பகிர்</translation>
    </message>
    <message>
        <source>General</source>
        <translation>பொது</translation>
    </message>
    <message>
        <source>Unknown Employee</source>
        <translation>தெரியாத ஊழியர்</translation>
    </message>
    <message>
        <source>Failed to load payroll data: @e</source>
        <translation>சம்பளத் தரவை ஏற்ற முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>ஊழியர் குறியீடு, பெயர், சம்பளம் தேவை</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>ஊழியர், சம்பள மாதம், சம்பளத் தொகை தேவை</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>ஊழியரைச் சேர்க்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>ஊழியர் சேர்க்கப்பட்டார்</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>இந்த ஊழியர் இப்போது இல்லை</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>ஊழியரைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>ஊழியர் புதுப்பிக்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>இந்த ஊழியருக்கு @count சம்பளப் பதிவுகள் உள்ளன.</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>ஊழியரை நீக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>ஊழியர் நீக்கப்பட்டார்</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>இந்தச் சம்பளப் பதிவு இப்போது இல்லை</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>சம்பளப் பதிவைச் சேமிக்க முடியவில்லை. இந்த மாதத்துக்கு ஏற்கனவே பதிவு உள்ளதா எனப் பாருங்கள்.</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>சம்பளப் பதிவைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>சம்பளப் பதிவு சேர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>சம்பளப் பதிவு புதுப்பிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>சம்பளப் பதிவை நீக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>சம்பளப் பதிவு நீக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>ஊழியர் பதிவு கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>முதலில் ஒரு ஊழியரைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>நிகரச் சம்பளம்: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>ரொக்கம்</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>வங்கி</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>கார்டு</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>காசோலை</translation>
    </message>
    <message>
        <source>Failed to share PDF: @e</source>
        <translation>PDF-ஐப் பகிர முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>கோப்பு இல்லை</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>வரி @line: உரை சரியான UTF-8 இல் இல்லை</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>இந்தக் கோப்பு வகை ஏற்கப்படாது: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>வரி @line, நெடுவரிசை @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>தவறான பிரிட்ஜ் கோப்பு: மேலே ஒரு ஆப்ஜெக்ட் இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>வரி @line: மேற்கோள் உள்ள செல் மூடப்படவில்லை</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>எல்லா நிலைகளும்</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted புதியவை, @updated புதுப்பிப்பு, @duplicates நகல், @skipped விடப்பட்டவை</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>பொருள் &quot;@name&quot; ஐ கையால் இணைக்கவும்</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>பொருளை கையால் இணைக்கவும்</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>பொருளின் பெயர் தேவை</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>அளவு 0 ஐ விட அதிகமாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>அலகு விலை மைனஸ் ஆக இருக்க முடியாது</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>இதற்கு ஏற்கனவே இன்வாய்ஸ் போடப்பட்டது</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>இன்வாய்ஸ் ஆன ஆர்டர்கள் வரிசையில் இருக்கும், மீண்டும் இறக்குமதி செய்தால் நகல் கண்டுபிடிக்கப்படும்</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>முதலில் வாடிக்கையாளரை இணைக்கவும்</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>முதலில் எல்லாப் பொருட்களையும் இணைக்கவும்</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>இணைத்த பொருள் பட்டியலில் இல்லை</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>இந்த இறக்குமதி ஆர்டர் இப்போது இல்லை</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>இருப்பு: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created இன்வாய்ஸ்கள் உருவானது</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>இன்வாய்ஸுக்குத் தயாரான ஆர்டர் இல்லை</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales ஆர்டர்களை உங்கள் வாடிக்கையாளர், பொருட்களுடன் இணைத்து, பின் இன்வாய்ஸ் போடுங்கள்.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>புதுப்பி</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>கோப்பை இறக்குமதி செய்</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>தயாரான ஆர்டர்களுக்கு இன்வாய்ஸ் போடு</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>ஆர்டர் அல்லது வாடிக்கையாளரைத் தேடு</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; ஐ இந்த இறக்குமதி ஆர்டரிலிருந்து நீக்கு.</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; ஐ சரிபார்ப்பு வரிசையிலிருந்து நீக்கு. zub_sales இல் உள்ள மூல ஆர்டர் மாறாது.</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>விற்பனை ஆர்டர்களை இறக்குமதி செய்</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>ஆர்டர் கோப்புகள் (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>இறக்குமதி ஆர்டரை நீக்கவா?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>பொருளை நீக்கவா?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>இறக்குமதி பொருளைத் திருத்து</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>இறக்குமதி பொருளைச் சேர்</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB பொருளுடன் இணை</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>இறக்குமதி பொருளின் பெயர்</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>அலகு விலை</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>பொருளுடன் இணை</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>பொருளைத் திருத்து</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>பொருளை நீக்கு</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>ஆர்டர் தேதி: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>வாடிக்கையாளர்:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>இணைக்க வாடிக்கையாளரைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Subtotal: @money</source>
        <translation>துணைத்தொகை: @money</translation>
    </message>
    <message>
        <source>GST: @money</source>
        <translation>GST: @money</translation>
    </message>
    <message>
        <source>Source Total: @money</source>
        <translation>மூலத் தொகை: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>கோப்பு: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>மீண்டும் சரிபார்</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>இன்வாய்ஸ் போடு</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>இன்வாய்ஸைத் திற</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>மீட்டெடு</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>புறக்கணி</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>இன்னும் இறக்குமதி விற்பனை ஆர்டர்கள் இல்லை</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales இலிருந்து எடுத்த JSON, Excel அல்லது CSV கோப்பைக் கொண்டுவர கோப்பை இறக்குமதி செய் அழுத்தவும்.</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>பொருளுக்குப் பெயர் இல்லை</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— இணைக்கவில்லை —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>இணைப்பைச் சேமிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>இறக்குமதி ஆர்டர்களை ஏற்ற முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>ஆர்டரைப் புதுப்பிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>ஆர்டரை நீக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>கோப்பில் எந்த ஆர்டரும் இல்லை.</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>ஆர்டர் எண் இல்லாததால் ஆர்டர் விடப்பட்டது</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>சரிபார்க்க வேண்டும்</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>தயார்</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>இன்வாய்ஸ் ஆனது</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>புறக்கணிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>நகல்</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/யூனிட்</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices இன்வாய்ஸ்கள் இங்கே ஏற்றுமதி ஆனது:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items வரி பொருள்@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel விவரங்கள்</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>GST விதிக்கும் பில் பில் ஆஃப் சப்ளை ஆக முடியாது</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>ஒப்புகை தேதி (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>ஒப்புகை எண்</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>அனைத்து வாடிக்கையாளர்கள்</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>தொகை</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>பொருந்தும்</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>ஏறுவரிசை</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>நிலுவை</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>நிலுவைத் தொகை: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>பில் பெறுபவர்</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>கிரெடிட் நோட்</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" ரத்து செய்யவா? இது பதிவுகளில் இருக்கும், ஆனால் ரத்து எனக் குறிக்கப்படும்.</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>இன்வாய்ஸை ரத்து செய்</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>செஸ்: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>சலான்கள்</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>வாடிக்கையாளரைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>அழி</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>தேதி வடிகட்டியை நீக்கு</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency வசூலி</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>இணக்க விவரங்கள்</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>விலைகளைப் பெற ஒருமுறை இணையத்துடன் இணையுங்கள்</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" ஐ விற்பனை இன்வாய்ஸாக மாற்றவா?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>இந்த @typeLabel ஐ விற்பனை இன்வாய்ஸாக மாற்றவா?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>இன்வாய்ஸாக மாற்று</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>விற்பனை இன்வாய்ஸாக மாற்று</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>கிரெடிட் நோட் உருவாக்கு</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>டெபிட் நோட் உருவாக்கு</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>டெலிவரி சலான் உருவாக்கு</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>ஆவணம் உருவாக்கு</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>மதிப்பீடு உருவாக்கு</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>புதிதாக உருவாக்கு</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>புரோஃபார்மா இன்வாய்ஸ் உருவாக்கு</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>வரவு</translation>
    </message>
    <message>
        <source>Credit: ₹@credit</source>
        <translation>வரவு: ₹@credit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>தேதி</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>பற்று</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>பற்று: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" நீக்கவா? ஸ்டாக் திரும்பும், கட்டணங்கள் நீங்கும். இதைத் திரும்பப் பெற முடியாது.</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" நீக்கவா? இதைத் திரும்பப் பெற முடியாது.</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel நீக்கு</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>இன்வாய்ஸை நீக்கு</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>இறங்குவரிசை</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>அனுப்பும் இடம்</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>தூரம் (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ஆவணம்</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ஆவணங்கள்</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>வரைவு #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>நிலுவை </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>கடைசி தேதி</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>இ-இன்வாய்ஸ்</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>இ-இன்வாய்ஸ் நிலை</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>இ-வே</translation>
    </message>
    <message>
        <source>E-way Bill</source>
        <translation>இ-வே பில்</translation>
    </message>
    <message>
        <source>E-way Bill No</source>
        <translation>இ-வே பில் எண்</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>இன்வாய்ஸ்களை ஏற்றுமதி செய்</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel கோப்பை உருவாக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>From</source>
        <translation>இருந்து</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>GST Compliance</source>
        <translation>GST இணக்கம்</translation>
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
        <translation>சரக்கு டெலிவரி ஆவணம்</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>இன்வாய்ஸ் பார்வை</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>இன்வாய்ஸ் மொத்தம்</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>இன்வாய்ஸ் பொருட்கள்</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>பொருள் விவரங்கள்</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>செயலில் வை</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>பொருட்கள்</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>இன்வாய்ஸ், புரோஃபார்மா, டெலிவரி சலான் எல்லாம் ஒரே இடத்தில்</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>உங்கள் @title நிர்வகிக்கவும்</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>பணம் பெற்றதாகக் குறி</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>New</source>
        <translation>புதியது</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>புதிய @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>@title எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>காலாவதி தேதி அமைக்கவில்லை</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset க்கு இன்வாய்ஸ்கள் இல்லை</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>இதுவரை இன்வாய்ஸ் இல்லை</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>வடிகட்டிக்கு பொருந்தும் இன்வாய்ஸ் இல்லை</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" க்கு முடிவுகள் இல்லை</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>பரிவர்த்தனைகள் இல்லை</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>விதிக்கவில்லை (GSTIN இல்லை)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>அமைக்கவில்லை</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>ஆர்டர்கள்</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>அசல் இன்வாய்ஸ்</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>நிலுவை</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>செலுத்திய தொகை</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>பகுதி</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>கட்டணத் தொகை பூஜ்ஜியத்தை விட அதிகமாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>கட்டணங்கள் திறந்த இன்வாய்ஸ்கள், டெபிட் நோட்டுகளில் மட்டுமே பதிவாகும்</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>சரியான எண்ணை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>தேதியை YYYY-MM-DD ஆக உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>முன்னோட்ட விற்பனை பில்</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>அச்சிடு / PDF பதிவிறக்கு</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>புரோஃபார்மா</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>புரோஃபார்மா இன்வாய்ஸ்</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>புரோஃபார்மா இன்வாய்ஸ்கள்</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>அளவு: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>அளவு: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel காரணம்</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>குறிப்பு</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>பதிவு</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>பதிவு வகை</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>மீட்டமை</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>ரிவர்ஸ் சார்ஜ் (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>நீங்கள் உருவாக்கிய அனைத்து இன்வாய்ஸ்களையும் பார்த்து நிர்வகிக்கவும்</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>விற்பனை ஆவணங்கள்</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>விற்பனை இன்வாய்ஸ்</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>விற்பனைத் தொகை</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value சேமி</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>இன்வாய்ஸ் எண் அல்லது வாடிக்கையாளரால் தேடு...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>எண் அல்லது வாடிக்கையாளரால் தேடு...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>பொருள்/சேவையைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>வாடிக்கையாளருக்கு அனுப்பு</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>காலாவதி அமை</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>அனுப்ப வேண்டிய இடம்</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>கையொப்பமிட்ட QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field படி வரிசை</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>வரிசை: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>வழக்கமான வரி இன்வாய்ஸ்</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>துணை மொத்தம்</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>சுருக்கம்</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>விநியோகம்</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>விநியோகக் காரணம்</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>வரிக்குட்பட்டது: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>கட்டணம் இந்த வாடிக்கையாளரின் இன்வாய்ஸ்களில் சேர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>கட்டணங்களைப் படிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>இந்த ஆவணம் ஏற்கனவே ரத்தாகிவிட்டது</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>பெறுநர்: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>மொத்தம் </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>மொத்தத் தொகை</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>மொத்த பில்</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>மொத்தப் பொருட்கள்</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>மொத்தம் பெற்றது</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>மொத்தம் ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>மொத்தம்: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>மொத்தம்: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>அனைத்து இன்வாய்ஸ்கள், கட்டணங்களைக் கண்காணிக்கவும்</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>போக்குவரத்து முறை</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>டிரான்ஸ்போர்ட்டர் GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>டிரான்ஸ்போர்ட்டர் பெயர்</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>வகை</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>செலுத்தாதவை</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>செல்லுபடி: @toIso8601String வரை</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>வாகனம்</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>வாகன எண்</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF பார்</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• புதிய விற்பனை இன்வாய்ஸ் உருவாகும்</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• புதிய விற்பனை இன்வாய்ஸ் உருவாகும்</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• அசல் @typeLabel மாற்றப்பட்டதாகக் குறிக்கப்படும்</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• ஸ்டாக் குறையும்</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• அனைத்துப் பொருட்களின் ஸ்டாக் குறையும்</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• இந்த @typeLabel மாற்றப்பட்டதாகக் குறிக்கப்படும்</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>புதிய 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>புதிய 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>தொடங்க முதல் வாடிக்கையாளரைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>பெற்ற தொகை</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>நிலுவைத் தொகை</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>வாடிக்கையாளர் விவரங்கள்</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" நீக்கவா? இதைத் திரும்பப் பெற முடியாது.</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>வாடிக்கையாளரை நீக்கு</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>இன்வாய்ஸ் வரலாறு</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>வணிகத் தொடர்புகள், பில் விவரங்களை நிர்வகிக்கவும்</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>இதுவரை வாடிக்கையாளர்கள் இல்லை</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>இதுவரை இன்வாய்ஸ் இல்லை</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>கட்டணங்கள் எதுவும் பதிவாகவில்லை</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>கட்டண வரலாறு</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>கட்டண முறை</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>வாடிக்கையாளர் கட்டணத்தைப் பதிவு செய்</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>கட்டணத்தைப் பதிவு செய்</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>குறிப்பு / குறிப்புகள் (விருப்பம்)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>பெயர், GSTIN, போன் அல்லது மின்னஞ்சலால் தேடு...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>கட்டணம் முதலில் பழைய நிலுவை இன்வாய்ஸ்களுக்குச் சேரும்.</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>மொத்த பில்</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>மொத்தம் செலுத்தியது</translation>
    </message>
    <message>
        <source> items</source>
        <translation> பொருட்கள்</translation>
    </message>
    <message>
        <source> left</source>
        <translation> மீதம்</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value மேலும்</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value மேலும் பொருட்கள்</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value மேலும் நிலுவை</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1 பொருளின் இருப்பு குறைவு</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count வாடிக்கையாளர்கள்</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices பில்களின் கெடு தாண்டியது</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items பொருட்களை கவனிக்கவும்</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@low பொருட்களின் இருப்பு குறைவு</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low குறைவு</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock இருப்பு தீர்ந்தது</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency அடக்க விலை</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid பில்கள்@value நிலுவை</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid நிலுவை · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>பொருள் சேர்</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>இருப்பு சேர்</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>சப்ளையர் சேர்</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>இருப்பு சேர்</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>எச்சரிக்கைகள் &amp; அறிவிப்புகள்</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>இதுவரை</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>அனைத்து பில்களும் செலுத்தப்பட்டன</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>அனைத்து சப்ளையர்கள்</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B பில்கள்</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C மொத்தம்</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>பட்டியல் பொருட்கள்</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>வசூல்</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>தொடங்க முதல் பில்லை உருவாக்கவும்</translation>
    </message>
    <message>
        <source>Credit Note Adjustment</source>
        <translation>கிரெடிட் நோட் சரிசெய்தல்</translation>
    </message>
    <message>
        <source>Credit Notes Count</source>
        <translation>கிரெடிட் நோட் எண்ணிக்கை</translation>
    </message>
    <message>
        <source>Current inventory position across your catalogue</source>
        <translation>உங்கள் பட்டியலின் தற்போதைய இருப்பு</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>பிழை</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>அனைத்தும் செலுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>செலவு விகிதம்</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>தணிக்கை பதிவுகளை ஏற்ற முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>உங்கள் வணிகத்தின் நிதி நிலை</translation>
    </message>
    <message>
        <source>GSTR-1</source>
        <translation>GSTR-1</translation>
    </message>
    <message>
        <source>GSTR-1 Summary</source>
        <translation>GSTR-1 சுருக்கம்</translation>
    </message>
    <message>
        <source>GSTR-1, GSTR-3B &amp; Annual Returns</source>
        <translation>GSTR-1, GSTR-3B &amp; ஆண்டு ரிட்டர்ன்கள்</translation>
    </message>
    <message>
        <source>GSTR-3B</source>
        <translation>GSTR-3B</translation>
    </message>
    <message>
        <source>GSTR-3B Summary</source>
        <translation>GSTR-3B சுருக்கம்</translation>
    </message>
    <message>
        <source>GSTR-9 (Annual)</source>
        <translation>GSTR-9 (ஆண்டு)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 ஆண்டு ரிட்டர்ன் (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>மொத்த லாப விகிதம்</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>மொத்த லாபம்</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>போதுமானது</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>வணக்கம், @name 👋</translation>
    </message>
    <message>
        <source>ITC CGST</source>
        <translation>ITC CGST</translation>
    </message>
    <message>
        <source>ITC Cess</source>
        <translation>ITC செஸ்</translation>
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
        <translation>பொருள்</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>பட்டியலில்</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>உள்ளீட்டு வரி வரவு</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>பொருள் இருப்பு விவரம்</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>கடந்த 7 நாள் தினசரி விற்பனை</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>கழிவு: சரக்கு விலை (கொள்முதல்)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>கழிவு: இயக்கச் செலவுகள்</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>குறைந்த இருப்பு</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>குறைந்த இருப்பு</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>வசூலிக்க வேண்டிய பணம்</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>மாதம்</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>நிகர லாப விகிதம்</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>நிகர லாபம் / (நஷ்டம்)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>செலுத்த வேண்டிய நிகர வரி</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>புதிய வாடிக்கையாளர்</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>புதிய சப்ளையர்</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>தணிக்கை பதிவுகள் இல்லை</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>பட்டியலில் இன்னும் பொருட்கள் இல்லை</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>தரவு இல்லை</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>நிலுவை எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>இருப்பு இல்லை</translation>
    </message>
    <message>
        <source>Output CGST</source>
        <translation>வெளியீட்டு CGST</translation>
    </message>
    <message>
        <source>Output Cess</source>
        <translation>வெளியீட்டு செஸ்</translation>
    </message>
    <message>
        <source>Output IGST</source>
        <translation>வெளியீட்டு IGST</translation>
    </message>
    <message>
        <source>Output SGST</source>
        <translation>வெளியீட்டு SGST</translation>
    </message>
    <message>
        <source>Outward Taxable</source>
        <translation>வெளிச்செல்லும் வரிக்குட்பட்டது</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>கெடு தாண்டியது</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>லாப நஷ்ட விவரம்</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>லாப நஷ்ட அறிக்கை</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>லாப நஷ்டம்</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>மறுஆர்டர்</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>சமீபத்திய பில்கள்</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>வந்த இருப்பை பதிவு செய்</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>வருவாய்</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>நிலை</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>இருப்பு</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>விற்பனை நிலவரம்</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>விற்பனை வருவாய்</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>மாதத்தைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items-இல் @visible காட்டப்படுகிறது</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>இருப்பு வரலாறு</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>இருப்பு நிலவரம்</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>இருப்பு மதிப்பு</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>கணினி செயல்பாடு மற்றும் மாற்ற வரலாறு</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>இந்த மாதம்</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>வசூலிக்க வேண்டியது</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>வரி விகிதப்படி விவரம்</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>வரிக்குட்பட்டது: ₹@value | வரி: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>வசூலிக்க வேண்டியது</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>இன்று</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>மொத்த ITC கோரிக்கை</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>மொத்த பில்கள்</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>மொத்த வருவாய்</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>மொத்த வசூலித்த வரி</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>மொத்த செலுத்திய வரி</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>மொத்த வரிக்குட்பட்ட மதிப்பு</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>மொத்த விற்றுமுதல்</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>மொத்த செயலில்</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>போக்கு</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>இருப்பில் அலகுகள்</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>பயனர் #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>அனைத்தையும் காண்</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>அனைத்தையும் காண்</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>பட்டியலைக் காண்</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>வாரம்</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>மீண்டும் வருக, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>ஒரே பார்வையில் உங்கள் வணிகம்</translation>
    </message>
    <message>
        <source>there</source>
        <translation>நண்பரே</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - இருப்பு</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>இந்தப் பெயரில் வகை ஏற்கனவே உள்ளது</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>இதே பெயர் மற்றும் போன் கொண்ட சப்ளையர் ஏற்கனவே உள்ளார்.</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>செலவு சேர்</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>இருப்பு IN சேர்</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>உங்கள் பட்டியலில் பொருட்கள் அல்லது சேவைகளைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>தொகை *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; என்ற பெயரில் பொருள் ஏற்கனவே உள்ளது.</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>வங்கி</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>வங்கி விவரங்கள்</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>அடிப்படை விலை / அலகு</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>அடிப்படை விலை</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>கிளையின் பெயர்</translation>
    </message>
    <message>
        <source>CESS %</source>
        <translation>CESS %</translation>
    </message>
    <message>
        <source>CESS Rate (%)</source>
        <translation>CESS விகிதம் (%)</translation>
    </message>
    <message>
        <source>CESS rate</source>
        <translation>CESS விகிதம்</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>கார்டு</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>வகைகள்</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>வகை</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>உறுதிசெய்</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>வரியுடன் விலை</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>தற்போதைய இருப்பு</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>பொருளை நீக்கு</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>சப்ளையரை நீக்கு</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; நீக்கவா? இதைத் திரும்பப் பெற முடியாது.</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>சப்ளையர் &quot;@name&quot; நீக்கவா? இதைத் திரும்பப் பெற முடியாது.</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>விவரம் *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>விவரமும் தொகையும் தேவை</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>செலவைத் திருத்து</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>பொருளைத் திருத்து</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>சப்ளையரைத் திருத்து</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>பிழை: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST இல்லாமல் (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>செலவு வகைகள்</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST தொகை</translation>
    </message>
    <message>
        <source>GST Rate</source>
        <translation>GST விகிதம்</translation>
    </message>
    <message>
        <source>GST Rate (%)</source>
        <translation>GST விகிதம் (%)</translation>
    </message>
    <message>
        <source>GST rate</source>
        <translation>GST விகிதம்</translation>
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
        <translation>HSN/SAC குறியீடு</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value</source>
        <translation>HSN: @hsnSacCode • ₹ @sellingPrice • @gstRate% GST@value</translation>
    </message>
    <message>
        <source>ITEM NAME</source>
        <translation>பொருளின் பெயர்</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST உடன் (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>இருப்பு</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>இருப்பு வரலாறு</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>விலைப்பட்டியலில் விற்றது</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>விலைப்பட்டியல் எண்</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>மற்ற பொருட்களின் விலைப்பட்டியல்கள் இங்கு காட்டப்படாது.</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>இந்தப் பொருள் உள்ள விலைப்பட்டியல்கள்</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>பொருள் பட்டியல்</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>பொருளின் விலைப்பட்டியல் வரலாறு</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>பொருளின் பெயர்</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>பொருளின் பெயர்</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>பொருள் மொத்தம்</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>பொருள் மதிப்பு</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>பொருட்கள், சேவைகள், வரி விகிதங்களை நிர்வகிக்கவும்</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>உங்கள் சப்ளையர்கள், விற்பனையாளர்களை நிர்வகிக்கவும்</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>புதிய வகையின் பெயர்</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>செலவுகள் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName க்கு இன்னும் விலைப்பட்டியல் இல்லை</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>இன்னும் பொருட்கள் இல்லை</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>பரிவர்த்தனை வரலாறு இல்லை</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>தேர்ந்தெடுத்த பொருளின் அளவும் விலையும் மட்டும் காட்டப்படும்.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>கட்டணம்</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>போன்: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>பொருட்கள் &amp; சேவைகள்</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>வாங்கல் (GST இல்லாமல்)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>வாங்கல் (GST உடன்)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>வாங்கும் விலை</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>வாங்கும் விலை</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>விற்ற அளவு</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>குறிப்பு: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>குறிப்பு / குறிப்புகள்</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>மறு ஆர்டர் அளவு</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>விற்பனை விலை</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>வரியுடன் விற்பனை விலை</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>பெயர் அல்லது HSN/SAC குறியீட்டால் தேடு...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>செலவுகளைத் தேடு...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>சப்ளையர்களைத் தேடு...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>விற்பனை (GST இல்லாமல்)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>விற்பனை (GST உடன்)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>விற்பனை விலை</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>பொருளைத் திருத்தும்போது விற்பனை விலை காலியாக இருக்கக்கூடாது. விலையை உள்ளிடவும் அல்லது ரத்து செய்யவும்.</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>மாநிலக் குறியீடு</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>இருப்பு சேர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>சப்ளையர் பெயர்</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>வரிக்குட்பட்டது: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>இந்தப் பொருள் இனி பட்டியலில் இல்லை</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>இந்தப் பொருள் @count வாங்கல் வரிகளில் உள்ளது.</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>மொத்தச் செலவு</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>வணிகச் செலவுகளைக் கண்காணித்து நிர்வகிக்கவும்</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>வகையில்லை</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>அலகு (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>தெரியாத வாடிக்கையாளர்</translation>
    </message>
    <message>
        <source> + @cessRate% CESS</source>
        <translation> + @cessRate% CESS</translation>
    </message>
    <message>
        <source>
Ref: @referenceId</source>
        <translation>
குறிப்பு: @referenceId</translation>
    </message>
    <message>
        <source>Manage company profile, backups and app information</source>
        <translation>நிறுவன சுயவிவரம், காப்புப்பிரதிகள், ஆப் தகவலை நிர்வகிக்கவும்</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>நிறுவன சுயவிவரம்</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>வணிக விவரங்களைத் திருத்து</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>நிறுவனப் பெயர், GST, தொடர்பு, முகவரியைப் புதுப்பிக்கவும்@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>ஆப்</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>பதிப்புத் தகவல்</translation>
    </message>
    <message>
        <source>ZUB Desktop v@version</source>
        <translation>ZUB டெஸ்க்டாப் v@version</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>சமீபத்தியது</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>புதுப்பிப்புகளைப் பார்</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>புதிய பதிப்பு உள்ளதா எனப் பார்க்கவும்</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>சேவை விதிமுறைகள்</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>மென்பொருள் பயன்பாட்டு வழிமுறைகளைப் பார்</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>தரவு மேலாண்மை</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>தரவைக் காப்புப்பிரதி எடு</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>உங்கள் எல்லா தரவின் குறியாக்கப்பட்ட .zubbak கோப்பைச் சேமிக்கவும்</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>தரவை மீட்டெடு</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>முன்பு சேமித்த காப்புப்பிரதி கோப்பிலிருந்து மீட்டெடுக்கவும்</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>காப்புப்பிரதி கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>உங்கள் காப்புப்பிரதியைக் குறியாக்க வலுவான கடவுச்சொல்லை உள்ளிடவும். மீட்டெடுக்க இது தேவைப்படும்.</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>குறியாக்கப்பட்ட காப்புப்பிரதியைச் சேமி</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>குறியாக்கப்பட்ட காப்புப்பிரதிகள் (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>குறியாக்கப்பட்ட காப்புப்பிரதியைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>மீட்டெடுப்பு கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>இந்தக் காப்புப்பிரதியைக் குறியாக்கப் பயன்படுத்திய கடவுச்சொல்லை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>காப்புப்பிரதி முன்னோட்டம்</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>எச்சரிக்கை: இது தற்போதைய ZUB தரவை இந்தக் காப்புப்பிரதியால் மாற்றிவிடும்.</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>மீட்டெடுக்கத் தொடர்</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>கடவுச்சொல்லை மறை</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>கடவுச்சொல்லைக் காட்டு</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>கடவுச்சொல்லை உறுதிப்படுத்து</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · உங்கள் Google கணக்கில் சேமிக்கிறது...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · இன்னும் Google கணக்கில் சேமிக்கப்படவில்லை (மீண்டும் முயலும்)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · உங்கள் Google கணக்கில் சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>இதுவரை இல்லை</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>கடவுச்சொற்கள் பொருந்தவில்லை</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>குறியாக்கப்பட்ட காப்புப்பிரதி இங்கே சேமிக்கப்பட்டது: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>பிழை: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>தரவு வெற்றிகரமாக மீட்டெடுக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>காப்புப்பிரதி மீட்டெடுக்கப்பட்டது, ஆனால் தரவை மீண்டும் ஏற்ற முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>நிறுவனம்: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>காப்புப்பிரதி வடிவம்: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>உருவாக்கியது: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>அட்டவணைகள்: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>மொத்த வரிசைகள்: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>கட்டணங்கள்</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>பயனர்கள்</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>காப்புப்பிரதி கோப்பைப் படிக்க முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>காப்புப்பிரதி கோப்பு 2 GiB-ஐ விடப் பெரியது.</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>இந்தக் காப்புப்பிரதியில் ஆப்பின் புதிய பதிப்பின் அட்டவணைகள் உள்ளன: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>இந்தக் காப்புப்பிரதி இந்தத் தரவுத்தளத்துக்குப் பொருந்தாது: அட்டவணை @table இல் @column நெடுவரிசை இல்லை.</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>இந்தக் காப்புப்பிரதி சேதமடைந்துள்ளது: @table இன் வரிசை @row இல்லாத பதிவைக் குறிக்கிறது.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>இந்தக் காப்புப்பிரதி Tarvellon இன் புதிய பதிப்பில் உருவானது. தயவுசெய்து Tarvellon ஐப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>தவறான கடவுச்சொல் அல்லது சேதமடைந்த காப்புப்பிரதி கோப்பு.</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>தரவுத்தளம் இணைக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>கணக்கை நீக்கு</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>கணக்கை நீக்குவது நிரந்தரம், திரும்பப் பெற முடியாது. முதலில் உங்கள் டேட்டாவை ஏற்றுமதி செய்யுங்கள் — நீக்கிய பிறகு அதை மீட்க முடியாது.</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>என்னென்ன நீக்கப்படும்</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>உங்கள் Tarvellon கணக்கும் அதன் Google உள்நுழைவு இணைப்பும்</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>ஆன்லைனில் சேமித்த வணிக விவரங்கள் (நிறுவனப் பெயர், GSTIN, முகவரி, போன், மின்னஞ்சல்)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>இந்தச் சாதனத்தில் உள்ள எல்லா வணிக டேட்டாவும்: வாடிக்கையாளர்கள், பில்கள், பொருட்கள், ஸ்டாக், பணம் செலுத்தியவை, செலவுகள், சம்பளம்</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>எது இருக்கும்: வாலட் டாப்-அப் மற்றும் மெசேஜ் கட்டணப் பதிவுகள், உங்கள் வாடிக்கையாளர் விவரங்கள் இல்லாமல், இந்திய வரிச் சட்டம் கேட்கும் வரை. நீங்கள் சேமித்த பேக்கப் கோப்புகளும் Google Drive பேக்கப்களும் நீக்கப்படாது.</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>உங்கள் டேட்டாவை ஏற்றுமதி செய்யுங்கள்</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>உங்கள் எல்லா டேட்டாவின் என்க்ரிப்ட் செய்த பேக்கப் கோப்பை (.zubbak) சேமியுங்கள். கடவுச்சொல்லைப் பத்திரமாக வையுங்கள் — Tarvellon இல் பேக்கப்பை மீட்க அது தேவை.</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>பேக்கப் சேமிக்கப்பட்டது: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>மீண்டும் ஏற்றுமதி</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>பேக்கப் ஏற்றுமதி</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>உங்கள் கணக்கை நீக்குங்கள்</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>உறுதிப்படுத்த @confirmationWord என்று தட்டச்சு செய்யுங்கள். உங்கள் கணக்கும் இந்தச் சாதனத்தின் டேட்டாவும் உடனே நீக்கப்படும்.</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>முதலில் உங்கள் டேட்டாவை ஏற்றுமதி செய்யுங்கள். பேக்கப் சேமித்த பிறகே நீக்க முடியும்.</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>உறுதிப்படுத்த @confirmationWord என்று தட்டச்சு செய்யுங்கள்</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>நீக்குகிறது...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>என் கணக்கை நீக்கு</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>வாலட்டில் இருப்பு குறைவு</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>பணம் சேர்</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>வாலட் இருப்பு</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>வாலட் முடக்கப்பட்டுள்ளது — சப்போர்ட்டைத் தொடர்பு கொள்ளுங்கள்</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>பணம் செலுத்தும் பக்கத்தை மீண்டும் திற</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>பணம் செலுத்தும் இணைப்பை நகலெடு</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>வாலட்டில் பணம் சேர்</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>தொகை (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>நீங்கள் செலுத்துவது</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>பேமெண்ட் கேட்வே கட்டணம்</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>வாலட்டில் சேர்வது</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>உங்கள் பிரவுசரில் Razorpay இன் பாதுகாப்பான பணம் செலுத்தும் பக்கம் திறக்கும். எந்த இணையதளத்திலும் உள்நுழைய வேண்டாம். UPI, கார்டு அல்லது நெட் பேங்கிங் மூலம் செலுத்துங்கள்; இருப்பு இங்கே தானாகப் புதுப்பிக்கப்படும்.</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>பணம் செலுத்தத் தொடர்</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>வாலட் பரிவர்த்தனைகள்</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>மெசேஜ் வரலாறு</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>இன்னும் வாலட் பரிவர்த்தனைகள் இல்லை.
தொடங்க பணம் சேருங்கள்.</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>இன்னும் எந்த மெசேஜும் அனுப்பவில்லை.
ஒரு பில்லைத் திறந்து அனுப்பு பொத்தானைப் பயன்படுத்துங்கள்.</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp பில் மற்றும் நினைவூட்டல் மெசேஜ்களுக்கான ப்ரீபெய்ட் இருப்பு</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>சர்வரை அடைய முடியவில்லை. உங்கள் இணைய இணைப்பைச் சரிபாருங்கள்.</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>முதலில் அமைப்புகளில் Google கணக்கை இணையுங்கள்.</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>வாலட் சேவையை அடைய முடியவில்லை. இணைய இணைப்பைச் சரிபார்த்து மீண்டும் முயலுங்கள்.</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>முதலில் Google மூலம் உள்நுழையுங்கள்.</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>வாலட் சேவை தவறான ஆர்டரைத் தந்தது. மீண்டும் முயலுங்கள்.</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>இந்த பில் ரத்து செய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>வாடிக்கையாளருக்கு போன் எண் இல்லை</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>வாடிக்கையாளரின் போன் எண் சரியில்லை</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>அனுப்பும் முன் பில்லைச் சேமியுங்கள்.</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>இந்த மெசேஜ் இன்னும் அனுப்பப்படுகிறது. மீண்டும் அனுப்பும் முன் ஒரு நிமிடம் கழித்து வாலட் &amp; மெசேஜ்கள் பாருங்கள்.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>மெசேஜை அனுப்ப முடியவில்லை.</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>இந்த போன் எண் WhatsApp இல் இல்லை.</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>இப்போது நிறைய மெசேஜ்கள் செல்கின்றன. ஒரு நிமிடம் கழித்து மீண்டும் முயலுங்கள்.</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>இப்போது WhatsApp மூலம் அனுப்ப முடியாது. பிறகு முயலுங்கள் அல்லது சப்போர்ட்டைத் தொடர்பு கொள்ளுங்கள்.</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>தானியங்கி நினைவூட்டல்கள்: @sent அனுப்பப்பட்டன, @already இன்று ஏற்கெனவே அனுப்பப்பட்டவை</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, நின்றது — வாலட் இருப்பு குறைவு</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count தோல்வி</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — நின்றது: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>தானியங்கி பேக்கப்</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>டிரைவ்</translation>
    </message>
    <message>
        <source>session</source>
        <translation>அமர்வு</translation>
    </message>
    <message>
        <source>database</source>
        <translation>டேட்டாபேஸ்</translation>
    </message>
    <message>
        <source>google link</source>
        <translation>Google இணைப்பு</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>விருப்பங்கள்</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>வாலட் கேஷ்</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>பில்லிங்</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>வாங்குதல்</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>சம்பளம்</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>இன்னும் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>அமைப்புகளில் இயக்குங்கள்</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>வாலட் இருப்பு குறைவு</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>அனுப்புகிறது...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>இந்த மெசேஜுக்கு @formatPaise தேவை, ஆனால் உங்கள் வாலட்டில் @formatPaise2 உள்ளது. தொடர குறைந்தது @formatPaise3 சேருங்கள்.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>தயவுசெய்து மீண்டும் முயலுங்கள்.</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>வாடிக்கையாளர்</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name க்கு பணம் செலுத்த நினைவூட்டல் அனுப்பப்பட்டது (@price செலவு).</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name க்கு பில் விவரங்கள் அனுப்பப்பட்டன (@price செலவு).</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>இந்த பில்லுக்கு இன்று நினைவூட்டல் சென்றுவிட்டது. நாளை மீண்டும் முயலுங்கள்.</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>தொகை உங்கள் வாலட்டுக்குத் திரும்ப வந்தது.</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>பணம் செலுத்த நினைவூட்டல் அனுப்பு</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>ஒருமுறைக்கு அதிகபட்சம் @formatPaise சேர்க்கலாம்.</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>குறைந்தது @formatPaise உள்ளிடுங்கள்.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>வாலட் திரையில் &quot;பணம் செலுத்தும் இணைப்பை நகலெடு&quot; பயன்படுத்தி அதை எந்த பிரவுசரிலும் திறங்கள்.</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>உங்கள் வாலட்டில் Rs. @value சேர்க்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;பணம் செலுத்தும் இணைப்பை நகலெடு&quot; பயன்படுத்தி அதை எந்த பிரவுசரிலும் திறங்கள்.</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise செலுத்த இதை எந்த பிரவுசரிலும் ஒட்டுங்கள்.</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / மெசேஜ்</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>பணம் செலுத்தத் தயாராகிறது...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>பிரவுசரில் பணம் செலுத்தக் காத்திருக்கிறது...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>குறைந்தது @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>பணம் சேர்க்கப்பட்டது (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>மெசேஜ் அனுப்பப்பட்டது@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>திருப்பித் தரப்பட்டது — மெசேஜ் செல்லவில்லை</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>சப்போர்ட் சரிசெய்தது</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>இருப்பு @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon இன் இந்தப் பதிப்பில் இன்னும் பேக்கப் சேமிக்க முடியாது.</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>உங்கள் மெசேஜ் வாலட்டும் அதிலுள்ள இருப்பும்</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>உங்கள் மெசேஜ் வாலட் — @formatPaise இருப்பு இழக்கப்படும். இதில் உதவி தேவையெனில் நீக்கும் முன் @email க்கு மின்னஞ்சல் அனுப்புங்கள்.</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>உங்கள் மெசேஜ் வாலட்</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>சர்வரை அடைய முடியவில்லை. இணைய இணைப்பைச் சரிபார்த்து மீண்டும் முயலுங்கள்.</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>உங்கள் ஆன்லைன் கணக்கு நீக்கப்பட்டது, ஆனால் இந்தக் கணினியிலிருந்து எல்லாவற்றையும் நீக்க முடியவில்லை: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>உங்கள் கணக்கும் இந்தச் சாதனத்தின் டேட்டாவும் நீக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>இருப்பில்: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl" உடன் பொருந்தும் பொருள் இல்லை</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>தற்போதைய இருப்பு @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>வாங்கும் விலை / அலகு</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>வரிக்குரிய தொகை</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST தொகை</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>பின் இருப்பு</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>சப்ளையர்களை இறக்குமதி செய்ய முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>பொருட்களை இறக்குமதி செய்ய முடியவில்லை: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count சப்ளையர்கள் இறக்குமதி செய்யப்பட்டனர்</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>இன்னும் இருப்புப் பொருட்கள் இல்லை</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>முதலில் உங்கள் பட்டியலில் ஒரு பொருளைச் சேர்க்கவும், பிறகு அதன் இருப்பை இங்கே பதிவு செய்யவும்.</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>எந்தப் பொருள் வந்தது?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>பொருள் பெயர் அல்லது HSN தேடு</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>வந்த அளவு</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>இருப்பில் சேர்</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>தயவுசெய்து காத்திருக்கவும்</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>இறக்குமதி / டெம்ப்ளேட்</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>டெம்ப்ளேட் பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel-இலிருந்து இறக்குமதி</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>ஏற்றுமதி / Excel திற</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel பணிப்புத்தகங்கள் (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>நினைவூட்டல்கள் அனுப்பு</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>நினைவூட்டல்கள் அனுப்ப இணையத்துடன் இணையுங்கள்.</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>முதலில் அமைப்புகளில் WhatsApp செய்திகளை இயக்குங்கள்.</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>பணம் செலுத்த நினைவூட்டல்கள் அனுப்பவா?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>நிலுவையில் உள்ள @count பில்களுக்கு இதில் நினைவூட்டல் செல்லும்: @channels.

அதிகபட்ச செலவு: வாலட்டிலிருந்து ₹@cost (இன்று ஏற்கெனவே நினைவூட்டப்பட்ட பில்கள் கட்டணமின்றி விடப்படும்).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>அனுப்பு</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>நினைவூட்டல்கள் அனுப்பப்படுகின்றன...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total இல் @done செய்திகள் முடிந்தன</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent அனுப்பப்பட்டன, @already இன்று ஏற்கெனவே அனுப்பப்பட்டவை</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count இன்னும் அனுப்பப்படுகின்றன</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count க்கு சரியான போன் எண் இல்லை</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — நிறுத்தப்பட்டது: வாலட் இருப்பு குறைவு</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>நினைவூட்டல்கள் நிறுத்தப்பட்டன: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 வாடிக்கையாளர்</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 பொருள்</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count பொருட்கள்</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>ஆண்டைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>தனிப்பயனாக்கு</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>இன்வாய்ஸ் பட்டியலைத் தனிப்பயனாக்கு</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>சிறிய வரிசைகள்</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>ஒரு திரையில் சுமார் 5–8 இன்வாய்ஸ்கள்</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>வரி விவரங்களைக் காட்டு</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>வரிக்குரிய மதிப்பு மற்றும் GST தொகை</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>பணம் செலுத்திய விவரங்களைக் காட்டு</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>செலுத்திய தொகை மற்றும் நிலுவை</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>முடிந்தது</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive தயார்</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive இணைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive இணைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>தானியங்கி என்க்ரிப்ட் பேக்கப்புக்கு Google Drive-ஐ இணைக்கவும்</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  கடைசி: @last  அடுத்து: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>பழைய பேக்கப்புகளை Google Drive-இலிருந்து நீக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ஆஃப்</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB திறந்திருக்கும்போது @autoBackupFrequency இயங்கும்</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>தானியங்கி பேக்கப் @autoBackupFrequency நடக்கும்</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>ஆன்லைன் பேக்கப், WhatsApp மெசேஜுக்கு உங்கள் Google கணக்கை இணைக்கவும்</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email உடன் இணைந்துள்ளது — மாற்ற தட்டவும்</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency என்க்ரிப்ட் பேக்கப் தயார்.</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>தானியங்கி பேக்கப்புக்கு பேக்கப் கடவுச்சொல்லை அமைக்கவும்.</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google கணக்கு விவரங்கள் இந்த சாதனத்திலிருந்து நீக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>என்க்ரிப்ட் பேக்கப் Google Drive-இல் பதிவேற்றப்பட்டது.</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>ஒரு Google Drive பேக்கப் ஏற்கனவே நடக்கிறது.</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>உங்கள் Google Drive-இல் பேக்கப் கோப்பு எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>பேக்கப் @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type பேக்கப் - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>ஆப் இயங்கும்போது ZUB @frequencyLabel Google Drive-இல் பேக்கப் எடுக்கும்.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>தானியங்கி Google Drive பேக்கப்புகள் அணைக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>தானியங்கி Google Drive பேக்கப் இனி @frequency நடக்கும்.</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>இனி Google Drive பேக்கப்புகள் புதிய கடவுச்சொல்லில் நடக்கும்.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>தினமும்</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>அமைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive பேக்கப் பதிவேறுகிறது...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>தினசரி Google Drive பேக்கப் நடக்கிறது...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>வாராந்திர Google Drive பேக்கப் நடக்கிறது...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>மாதாந்திர Google Drive பேக்கப் நடக்கிறது...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>தினசரி Google Drive பேக்கப் முடிந்தது.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>வாராந்திர Google Drive பேக்கப் முடிந்தது.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>மாதாந்திர Google Drive பேக்கப் முடிந்தது.</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive பேக்கப் முடிந்தது.</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>தினசரி Google Drive பேக்கப் தோல்வி.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>வாராந்திர Google Drive பேக்கப் தோல்வி.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>மாதாந்திர Google Drive பேக்கப் தோல்வி.</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive பேக்கப் தோல்வி.</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive பேக்கப்</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>ஆட்டோ பேக்கப்</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>பேக்கப் எத்தனை முறை</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>பேக்கப் எத்தனை முறை</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google கணக்கை நீக்கு</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google கணக்கை இணை</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>சேமித்த Drive விவரங்களை இந்த சாதனத்திலிருந்து நீக்கவும்</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>மறைந்த ஆப் பேக்கப்புகளுக்கு Google Drive-இல் உள்நுழையவும்</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>இப்போதே பேக்கப்</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>என்க்ரிப்ட் பேக்கப்பை நேரடியாக Google Drive-இல் பதிவேற்றவும்</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive-இலிருந்து மீட்டமை</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>மறைந்த Drive பேக்கப்பை பதிவிறக்கி மீட்டமைக்கவும்</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>பேக்கப் கடவுச்சொல்லை மாற்று</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>இனி வரும் Drive பேக்கப்புகளுக்கு புதிய கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>மீட்டமைக்க பேக்கப்பைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google கணக்கு</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>இது சேமித்த Google விவரங்களையும் Drive பேக்கப் கடவுச்சொல்லையும் இந்த சாதனத்திலிருந்து நீக்கும். Google Drive-இல் உள்ள பேக்கப்புகள் நீக்கப்படாது.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google கணக்கை மாற்றவா?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>இது இந்த சாதனத்தை இணைத்த Google கணக்கிலிருந்து வெளியேற்றும். மெசேஜ் வாலட் Google கணக்குக்குச் சொந்தமானது, எனவே வேறு கணக்கை இணைத்தால் அந்தக் கணக்கின் வாலட் வரும். இந்த சாதனத்தின் ZUB தரவு மாறாது.</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>கணக்கை மாற்று</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive பேக்கப் கடவுச்சொல்லை அமை</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive பேக்கப் கடவுச்சொல்லை மாற்று</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive பேக்கப்புகளுக்கு ஒரு கடவுச்சொல் வையுங்கள். அதைப் பத்திரமாக வையுங்கள், பேக்கப்பை மீட்டமைக்க அது தேவை.</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>புதிய Google Drive பேக்கப்புகள் இந்தக் கடவுச்சொல்லில் நடக்கும். பழைய பேக்கப்புகளுக்கு அவை உருவான கடவுச்சொல்லே தேவை.</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>மெசேஜிங் சேவைகள்</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>உங்கள் வாலட்டுடன் இணைக்கிறது... (ஒருமுறை இணையம் தேவை)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>உங்கள் வாலட் இருப்பை ஏற்ற முடியவில்லை.</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>இருப்பு: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>சர்வரிலிருந்து புதுப்பிக்க முடியவில்லை. @date அன்று சேமித்த விவரங்கள் காட்டப்படுகின்றன.</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel செய்திகள்</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>விலைப்பட்டியல் விவரங்களும் நிலுவை நினைவூட்டல்களும் அனுப்புங்கள் — ஒரு செய்திக்கு @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>கிடைப்பதைச் சரிபார்க்க முடியவில்லை — மேலே மீண்டும் முயற்சி என்பதை அழுத்துங்கள்</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>விரைவில் வருகிறது — இந்தச் சேவை இன்னும் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>உங்கள் வாலட் இருப்பு ₹0. செய்திகள் அனுப்ப வாலட்டில் குறைந்தது @minLabel சேர்க்கவும். சேவை இயக்கத்தில் இருக்கும், ஆனால் வாலட்டில் போதுமான இருப்பு இருக்கும்போது மட்டுமே செய்திகள் அனுப்பப்படும்.</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>உங்கள் இணைய இணைப்பைச் சரிபார்த்து மீண்டும் முயற்சிக்கவும்.</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>வாலட்டைத் திற</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>தினசரி தானியங்கி நிலுவை நினைவூட்டல்கள்</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>ஆப் இயங்கும்போது, நிலுவையுள்ள வாடிக்கையாளர்களுக்கு தினமும் ஒரு WhatsApp நினைவூட்டல் போகும். ஒவ்வொரு செய்திக்கும் வாலட்டிலிருந்து கட்டணம் எடுக்கப்படும்.</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CA-க்கு அனுப்பு</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>அனுப்புகிறது…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>உங்கள் CA-க்கு அனுப்பப்பட்டது</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>இணைப்பை நகலெடு</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA-வின் மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>உங்கள் CA-வின் மின்னஞ்சல் முகவரியை உள்ளிடுங்கள்.</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>விலைப்பட்டியல் கோப்பை உருவாக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Drive-இல் உள்நுழைய வேண்டும். ஒரு உலாவி சாளரம் திறந்திருக்கும் — உள்நுழைவை முடித்து மீண்டும் முயற்சிக்கவும்.</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Drive-இல் பதிவேற்ற முடியவில்லை. இணைய இணைப்பைச் சரிபார்த்து மீண்டும் முயற்சிக்கவும்.</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count விலைப்பட்டியல் · கிடைக்கும் எல்லா விலைப்பட்டியல்களும்</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count விலைப்பட்டியல் · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount விலைப்பட்டியல்கள் உங்கள் Google Drive-இல் &quot;@fileName&quot;-க்கு ஏற்றுமதி செய்யப்பட்டு @caEmail உடன் பகிரப்பட்டன. அவர்களுக்கு இணைப்பு மின்னஞ்சலில் அனுப்பப்பட்டது.</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>முழு விலைப்பட்டியல் சுருக்கமும் GST பொருள் விவரங்களும் உங்கள் சொந்த Google Drive-இல் ஒரு Excel கோப்பாக ஏற்றுமதி செய்யப்பட்டு உங்கள் CA உடன் தனிப்பட்ட முறையில் பகிரப்படும் — அவர்களுக்கு மட்டுமே அணுகல், Google அவர்களுக்கு இணைப்பை மின்னஞ்சல் செய்யும்.</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>உங்கள் டேட்டாவை ஏற்றுமதி செய்யுங்கள், பிறகு உங்கள் கணக்கையும் இந்தச் சாதனத்தின் டேட்டாவையும் நிரந்தரமாக நீக்குங்கள்</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count வாடிக்கையாளர்கள் இறக்குமதி செய்யப்பட்டனர்</translation>
    </message>
</context>
</TS>
