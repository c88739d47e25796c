<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  వ్యాపారం ఇక సులభం</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>వాలెట్ &amp; మెసేజ్‌లు</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>మూసివేయి</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>భాష</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>నావిగేషన్</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>సైన్ అవుట్</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>సైడ్‌బార్ తెరవండి</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>సైడ్‌బార్ చిన్నది చేయండి</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>వెనుకకు</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>నావిగేషన్ మెనూ తెరవండి</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>సైన్ అవుట్ చేయాలా?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>ఇది ఈ పరికరాన్ని మీ Google ఖాతా నుండి సైన్ అవుట్ చేస్తుంది. మీ వ్యాపార డేటా ఈ పరికరంలోనే ఉంటుంది.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>మరిన్ని ఎంపికలు</translation>
    </message>
    <message>
        <source>More</source>
        <translation>మరిన్ని</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>అమ్మకాలు</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>ఎస్టిమేట్‌లు</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>క్రెడిట్ నోట్‌లు</translation>
    </message>
    <message>
        <source>Debit Notes</source>
        <translation>డెబిట్ నోట్‌లు</translation>
    </message>
    <message>
        <source>Pro-forma Invoices</source>
        <translation>ప్రో-ఫార్మా ఇన్వాయిస్‌లు</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>డెలివరీ చలాన్‌లు</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>అమ్మకపు ఇన్వాయిస్‌లు</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>ఇంపోర్ట్ చేసిన సేల్స్ ఆర్డర్‌లు</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>ఇన్వాయిస్ PDFలు</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ఎక్స్‌పోర్ట్</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>కస్టమర్లు</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>ప్రోడక్ట్‌లు</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>సప్లయర్లు</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>కొనుగోలు ఆర్డర్‌లు</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>కొనుగోలు ఇన్వాయిస్‌లు</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>ఖర్చులు</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>జీతాలు</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>లాభనష్టాలు</translation>
    </message>
    <message>
        <source>GST Reports</source>
        <translation>GST రిపోర్ట్‌లు</translation>
    </message>
    <message>
        <source>Payment Ledger</source>
        <translation>పేమెంట్ లెడ్జర్</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>ఆడిట్ లాగ్</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>సెట్టింగ్‌లు</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>టెంప్లేట్‌లు</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>ఎదుగుతున్న వ్యాపారాల కోసం</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>మీ వ్యాపారాన్ని నడపడానికి
సులభమైన మార్గం.</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>అమ్మకాలు, స్టాక్, పేమెంట్‌లు, రిపోర్ట్‌లు అన్నీ ఒకే చోట — మీరు కస్టమర్లపై దృష్టి పెట్టవచ్చు.</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>స్టాక్</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>నగదు ప్రవాహం</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>మీ వర్క్‌స్పేస్ తెరుచుకుంటోంది</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>మళ్ళీ ప్రయత్నించండి</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>మీ వ్యాపార డేటా ఈ పరికరంలోనే ఉంటుంది.</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>వ్యాపార ప్రొఫైల్</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>స్వాగతం! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>మీ వ్యాపారం</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>రెండే సులభమైన దశలు, తర్వాత మీ మొదటి ఇన్వాయిస్ తయారు చేయవచ్చు.</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>ఈ వివరాలు మీ ప్రతి ఇన్వాయిస్‌పై ముద్రించబడతాయి.</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>వ్యాపార వివరాలు</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>పేరు, GSTIN, చిరునామా</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>పేమెంట్ వివరాలు</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI &amp; బ్యాంక్ · ఐచ్ఛికం</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>ఈ కంప్యూటర్‌లో సేవ్ అయింది. సెట్టింగ్‌లలో ఎప్పుడైనా మార్చవచ్చు.</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>దశ @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>మీ వ్యాపారం గురించి చెప్పండి</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>కస్టమర్లు మీకు ఎలా చెల్లిస్తారు?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>ఇది మీ ఇన్వాయిస్‌ల పైభాగంలో కనిపిస్తుంది.</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>ఐచ్ఛికం. కస్టమర్లు సులభంగా చెల్లించేలా ఇన్వాయిస్‌పై ముద్రిస్తాం. తర్వాత జోడించాలంటే ఖాళీగా వదిలేయండి.</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>వ్యాపారం పేరు</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>ఉదా. శర్మ ట్రేడర్స్</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (ఐచ్ఛికం)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST రిజిస్టర్ కాకపోతే ఖాళీగా వదిలేయండి</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ఫోన్</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ఈమెయిల్</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>చిరునామా</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>షాప్ / భవనం, వీధి, ప్రాంతం</translation>
    </message>
    <message>
        <source>City</source>
        <translation>నగరం</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>పిన్‌కోడ్</translation>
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
        <translation>ఉదా. </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>బ్యాంక్ ఖాతా</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>బ్యాంక్ పేరు</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>ఖాతా నంబర్</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC కోడ్</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>బ్రాంచ్</translation>
    </message>
    <message>
        <source>State</source>
        <translation>రాష్ట్రం</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>మీ రాష్ట్రాన్ని ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>మీ GSTIN నుండి నింపబడింది</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>కొనసాగించు</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>సెటప్ పూర్తి చేయి</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>మార్పులు సేవ్ చేయి</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>ఇన్వాయిస్ ప్రివ్యూ: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF సేవ్ చేయి</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ఫైల్‌లు (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF పేజీలు</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>పేజీ @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF సిద్ధమవుతోంది…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF తయారు కాలేదు</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>మళ్ళీ ప్రయత్నించండి</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count పేజీలు</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>కాగితం</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>పేజీ సైజు</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>అడ్డంగా (ల్యాండ్‌స్కేప్)</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>ఇలా సేవ్ చేయి…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ప్రింట్</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>కొత్త ఇన్వాయిస్</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>ఇన్వాయిస్ తేదీని ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>ఇన్వాయిస్ సరిచూడండి</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>ఐటెమ్‌లు</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>వివరణ</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>పరిమాణం</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>రేటు</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>మొత్తం</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>గ్రాండ్ టోటల్</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>పేమెంట్ వివరాలు</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>అందిన మొత్తం</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>విధానం</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>స్టాక్ అప్‌డేట్ చేసి PDF తయారు చేయండి.</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>నిర్ధారించి సేవ్ చేయి</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>కస్టమర్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>పేరు, ఫోన్ లేదా చిరునామాతో వెతకండి...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>కస్టమర్లు కనబడలేదు</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>కస్టమర్‌ను జోడించు</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>కొత్తది జోడించు</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>బిల్ ఎవరికి</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>ఐటెమ్‌లు జోడించే ముందు కస్టమర్‌ను ఎంచుకోండి, అప్పుడు సరైన రాష్ట్రం ప్రకారం పన్ను లెక్కిస్తాం.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>కస్టమర్</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>సరఫరా స్థలం</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>పేరు లేదా GSTIN తో కస్టమర్‌ను వెతకండి</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>పరిమాణం, ధర మార్చండి</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>ఐటెమ్ తీసివేయి</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>పన్ను విధించదగినది</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>ఇంకా ఐటెమ్‌లు జోడించలేదు</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>బిల్ ఎవరికి</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>ఐటెమ్‌లు జోడించు</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>సరిచూడండి</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>ఐటెమ్‌లు తీసివేయి</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>సేవ్ చేసే ముందు పన్ను, మొత్తం, పేమెంట్ సరిచూడండి.</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>గ్రాండ్ టోటల్</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>ఇన్వాయిస్ తేదీ</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>ఇన్వాయిస్ ప్రివ్యూ</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>ఇన్వాయిస్ తయారు చేయి</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>సేవ్ చేస్తే స్టాక్ అప్‌డేట్ అవుతుంది, ఇన్వాయిస్ ప్రివ్యూ తెరుచుకుంటుంది.</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>ఐటెమ్ వెతికి, పరిమాణం, GST తో కూడిన ధర నిర్ధారించి, ఇన్వాయిస్‌కు జోడించండి.</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>ప్రోడక్ట్ లేదా సర్వీస్</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>పరిమాణం</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>అమ్మకపు ధర (GST తో)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>అమ్మకపు ధర</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>ధర GST తో</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>ధర</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>పన్నుతో కలిపి యూనిట్ ధర నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>యూనిట్ ధర నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>యూనిట్‌కు, పన్నుతో</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>యూనిట్‌కు</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>మొత్తంలో GST కలిసి ఉండాలి</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST తో</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>లైన్ ఐటెమ్ జోడించు</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>జోడించు</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>లైన్ మొత్తం</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>పన్ను విధించదగినది: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>మొత్తం: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>ఐటెమ్ ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>ఐటెమ్ వెతకండి...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>ఐటెమ్‌లు కనబడలేదు</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>లైన్ ఐటెమ్ మార్చండి</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>యూనిట్ ధర (GST తో)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>యూనిట్ ధర</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>లైన్ కొత్త మొత్తం</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>ఐటెమ్ అప్‌డేట్ చేయి</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>తయారు చేయి</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>మునుపటి నెల</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>తర్వాతి నెల</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>తేదీ ఎంచుకోలేదు</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>పేమెంట్ తీసుకోండి</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>బాకీ మొత్తం</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>చెల్లించే మొత్తం</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>పేమెంట్ విధానం</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>రిఫరెన్స్ (ఐచ్ఛికం)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>ఉదా. UPI ID, చెక్ నం.</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>ఈ పేమెంట్ తర్వాత ఇన్వాయిస్ &apos;చెల్లించబడింది&apos; అవుతుంది.</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>కస్టమర్‌ను మార్చండి</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>కస్టమర్ / కంపెనీ పేరు</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (ఐచ్ఛికం)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>బిల్లింగ్ రాష్ట్రం</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>రాష్ట్రం ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>బిల్లింగ్ చిరునామా</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 అంకెలు, సంఖ్యలు మాత్రమే</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>అప్‌డేట్ చేయి</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>సృష్టించు</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>బిల్ ఆఫ్ సప్లై</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>ట్యాక్స్ ఇన్వాయిస్</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>ఎస్టిమేట్</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>ప్రోఫార్మా ఇన్వాయిస్</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>డెలివరీ చలాన్</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>క్రెడిట్ నోట్</translation>
    </message>
    <message>
        <source>Debit Note</source>
        <translation>డెబిట్ నోట్</translation>
    </message>
    <message>
        <source>Please select a customer first.</source>
        <translation>దయచేసి ముందు కస్టమర్‌ను ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>పరిమాణం సున్నా కంటే ఎక్కువ ఉండాలి.</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>పరిమాణం, ధర సున్నా కంటే ఎక్కువ ఉండాలి.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName కోసం @currentStock @unitOfMeasure మాత్రమే అందుబాటులో ఉంది. ఇన్వాయిస్‌లో ఇప్పటికే @value @unitOfMeasure2 ఉంది.</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName పరిమాణం ఉన్న లైన్‌లో కలిపాం.</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>అసలు ఐటెమ్ కనబడలేదు.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName కోసం @currentStock @unitOfMeasure మాత్రమే అందుబాటులో ఉంది.</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>దయచేసి మీ ఇన్వాయిస్‌లు లోడ్ అయ్యే వరకు ఆగండి.</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>దయచేసి ప్రస్తుత సేవ్ పూర్తయ్యే వరకు ఆగండి.</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>ఇన్వాయిస్ @invoiceNumber సేవ్ అయింది, కానీ జాబితా రిఫ్రెష్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber సేవ్ అయింది, కానీ జాబితా రిఫ్రెష్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>ఖాళీ లేదా కస్టమర్ లేని ఇన్వాయిస్ సేవ్ చేయలేం</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>దయచేసి సరైన మొత్తం నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>ఇన్వాయిస్ సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>ఇన్వాయిస్ @invoiceNumber సేవ్ అయింది</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>ఖాళీ లేదా కస్టమర్ లేని డాక్యుమెంట్ సేవ్ చేయలేం</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>డాక్యుమెంట్ సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber సేవ్ అయింది</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>ఇన్వాయిస్ అప్‌డేట్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>ఇన్వాయిస్ @invoiceNumber అప్‌డేట్ అయింది</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>ఎస్టిమేట్‌లు, ప్రోఫార్మా ఇన్వాయిస్‌లు, డెలివరీ చలాన్‌లను మాత్రమే మార్చగలం</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>ఈ డాక్యుమెంట్ ఇప్పటికే మార్చబడింది</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>ఈ డాక్యుమెంట్ కస్టమర్ కనబడలేదు</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>మార్పిడి విఫలమైంది: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>కస్టమర్ లేదా కంపెనీ ప్రొఫైల్ కనబడలేదు</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>ఇన్వాయిస్ కాపీ చేయలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber గా కాపీ చేశాం</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>ఇన్వాయిస్ రద్దు కాలేదు: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>యాక్టివ్ కంపెనీ ప్రొఫైల్ లేదు</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>ఇంపోర్ట్ చేసిన ఆర్డర్‌లో ఐటెమ్‌లు లేవు</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>ఇంపోర్ట్ చేసిన ఆర్డర్ నుండి ఇన్వాయిస్ తయారు కాలేదు: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>ఇంపోర్ట్ చేసిన ఆర్డర్ నుండి ఇన్వాయిస్ @docNumber తయారైంది</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>కంప్లయన్స్ వివరాలు అప్‌డేట్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>కంప్లయన్స్ వివరాలు అప్‌డేట్ అయ్యాయి</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>ఇన్వాయిస్ డిలీట్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>జాబితా రిఫ్రెష్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>ఇన్వాయిస్ @invoiceNumber డిలీట్ అయింది, స్టాక్ తిరిగి వచ్చింది</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>పేమెంట్ నమోదు కాలేదు: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>పేమెంట్ నమోదైంది, కానీ జాబితా రిఫ్రెష్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount పేమెంట్ నమోదైంది</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>తెరిచి ఉన్న ఇన్వాయిస్‌లపై బాకీ ఏమీ లేదు</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>కస్టమర్ పేమెంట్ నమోదు కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>కస్టమర్ సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>ఐటెమ్ సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>కస్టమర్ జోడించబడ్డారు</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>కస్టమర్ అప్‌డేట్ అయ్యారు</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>ఈ కస్టమర్‌కు @count ఇన్వాయిస్‌లు ఉన్నాయి. ముందు ఇన్వాయిస్‌లను డిలీట్ చేయండి.</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>కస్టమర్ తీసివేయబడ్డారు</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>ఐటెమ్ జోడించబడింది</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>ఐటెమ్ అప్‌డేట్ అయింది</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>ఈ ఐటెమ్ @count ఇన్వాయిస్ లైన్‌లలో ఉంది. ముందు ఇన్వాయిస్‌ల నుండి తీసివేయండి.</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>ఐటెమ్ తీసివేయబడింది</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName స్టాక్ ఇప్పుడు @newStock</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName తప్పనిసరి</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>రాష్ట్రం తప్పనిసరి</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>సరైన GST రాష్ట్ర కోడ్ నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>సరైన 15 అక్షరాల GSTIN నమోదు చేయండి</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN లో రాష్ట్ర కోడ్ తప్పు</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN రాష్ట్ర కోడ్ బిల్లింగ్ రాష్ట్రంతో సరిపోలాలి</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>సరైన 10 అంకెల భారతీయ మొబైల్ నంబర్ నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>సరైన 6 అంకెల పిన్‌కోడ్ నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>సరైన ఈమెయిల్ చిరునామా నమోదు చేయండి</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 లేదా 8 అంకెలు ఉండాలి</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>సరైన UPI ID నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>సరైన IFSC కోడ్ నమోదు చేయండి</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName సరైన శాతం అయి ఉండాలి</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 నుండి 100 మధ్య ఉండాలి</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName సరైన సంఖ్య అయి ఉండాలి</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName మైనస్ కాకూడదు</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName సున్నా కంటే ఎక్కువ ఉండాలి</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>హోమ్</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>ఈరోజు ఒక్క చూపులో</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>బిల్లులు</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>ఇన్వాయిస్‌లు, ఎస్టిమేట్‌లు, చలాన్‌లు</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>ఎవరు ఎంత బాకీ</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>ఐటెమ్‌లు &amp; స్టాక్</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>ప్రోడక్ట్‌లు, ధరలు, స్టాక్</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>కొనుగోళ్లు</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>సప్లయర్లు, వారి బిల్లులు</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>ఖర్చులు &amp; జీతాలు</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>షాప్ ఖర్చులు, సిబ్బంది జీతాలు</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>రిపోర్ట్‌లు</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, లాభం, పేమెంట్‌లు</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>మెసేజ్‌లు</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp రిమైండర్‌లు, వాలెట్</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>వ్యాపారం, టెంప్లేట్‌లు, బ్యాకప్</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>నా వ్యాపారం</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST సెట్ చేయలేదు</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST రిజిస్టర్ కాలేదు</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>సైన్ అవుట్ విఫలమైంది: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>కొంత డేటా లోడ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>వర్క్‌స్పేస్ లోడ్ అవుతోంది...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>మీ వర్క్‌స్పేస్ తెరవలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label తప్పనిసరి</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>సరైన ఈమెయిల్ నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>పిన్‌కోడ్ 6 అంకెలు ఉండాలి</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID ఇలా ఉంటుంది: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 అక్షరాలు ఉండాలి</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>వ్యాపారం పేరు, రాష్ట్రం తప్పనిసరి.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>అంతా సిద్ధం!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>ప్రొఫైల్ సేవ్ అయింది.</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF తెరవలేకపోయాం</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>ప్రింట్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>సేవ్ చేయడానికి ఏమీ లేదు</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ఫైల్ ఎంచుకోలేదు</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF ఇక్కడ సేవ్ అయింది: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>ఫోన్ ఇవ్వలేదు</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>చిరునామా ఇవ్వలేదు</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>రిజిస్టర్ కాని • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>పరిమాణం: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>మొత్తం: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>పన్ను విధించదగినది: ₹@taxableValue</translation>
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
        <translation>డ్రాఫ్ట్ @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>కస్టమర్ ఎంపికైంది</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>కస్టమర్ లేరు</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>కొనసాగడానికి కస్టమర్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>కస్టమర్‌ను ఎంచుకుని ఐటెమ్‌లు జోడించండి</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>కనీసం ఒక ఐటెమ్ జోడించండి</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>కస్టమర్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>రాష్ట్రం లోపలి లావాదేవీ</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>అంతర్రాష్ట్ర లావాదేవీ</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>మీ వ్యాపారానికి GSTIN లేదు, కాబట్టి ఈ బిల్లుపై GST కలపబడదు.</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>ఈ ఇన్వాయిస్‌పై CGST, SGST వర్తిస్తాయి.</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>ఈ ఇన్వాయిస్‌పై IGST వర్తిస్తుంది.</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST లేదు</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>రిజిస్టర్ కాని</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN రాష్ట్ర కోడ్ (@gstin) బిల్లింగ్ రాష్ట్రం (@billingStateCode) తో సరిపోలడం లేదు. దయచేసి సరఫరా స్థలాన్ని సరిచూడండి.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>ఉప మొత్తం</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>ఉప మొత్తం (పన్ను విధించదగినది)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>మొత్తం CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>మొత్తం SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>మొత్తం IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>మొత్తం CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>రౌండ్ ఆఫ్</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber లో @invoiceItems ఐటెమ్</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber లో @invoiceItems ఐటెమ్‌లు</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>కస్టమర్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>లైన్ ఐటెమ్‌లు జోడించబడ్డాయి</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST తో | @gstRate% GST | స్టాక్ @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | స్టాక్ @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>ఐటెమ్ ఎంచుకోండి</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST తో</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>ఈ ఐటెమ్ @currentStock @unitOfMeasure మాత్రమే అందుబాటులో ఉంది.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>@currentStock @unitOfMeasure మాత్రమే అందుబాటులో ఉంది</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>వర్తించదు</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>ఇన్వాయిస్ నం.</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>ఇన్వాయిస్ తేదీ</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>సరఫరా స్థలం</translation>
    </message>
    <message>
        <source>January</source>
        <translation>జనవరి</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ఫిబ్రవరి</translation>
    </message>
    <message>
        <source>March</source>
        <translation>మార్చి</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ఏప్రిల్</translation>
    </message>
    <message>
        <source>May</source>
        <translation>మే</translation>
    </message>
    <message>
        <source>June</source>
        <translation>జూన్</translation>
    </message>
    <message>
        <source>July</source>
        <translation>జూలై</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ఆగస్టు</translation>
    </message>
    <message>
        <source>September</source>
        <translation>సెప్టెంబర్</translation>
    </message>
    <message>
        <source>October</source>
        <translation>అక్టోబర్</translation>
    </message>
    <message>
        <source>November</source>
        <translation>నవంబర్</translation>
    </message>
    <message>
        <source>December</source>
        <translation>డిసెంబర్</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>పూర్తి మొత్తం</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>సగం</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>పేమెంట్ నమోదు చేయి</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>నమోదు చేయి</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>బ్యాంక్ ట్రాన్స్‌ఫర్</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>నగదు</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>క్రెడిట్ కార్డ్</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>చెక్</translation>
    </message>
    <message>
        <source>Amount exceeds balance due</source>
        <translation>మొత్తం బాకీ కంటే ఎక్కువ</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>కస్టమర్ పేరు</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>ఇదే పేరు, ఫోన్‌తో కస్టమర్ ఇప్పటికే ఉన్నారు.</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>యాప్ భాష: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>యాప్ భాష: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>అప్‌డేట్ అందుబాటులో ఉంది</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>కొత్తగా ఏమున్నాయి</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>తర్వాత</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>మీరే డౌన్‌లోడ్ చేయండి</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>అప్‌డేట్ ఇన్‌స్టాల్ చేయండి</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>మీరు ఇప్పటికే కొత్త వెర్షన్‌లో ఉన్నారు.</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>అప్‌డేట్ డౌన్‌లోడ్ కాలేదు. దయచేసి మీరే డౌన్‌లోడ్ చేయండి.</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>సైన్-ఇన్ పూర్తి కాలేదు. ఇంటర్నెట్ కనెక్షన్ చూసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>సైన్ ఇన్ అయింది, కానీ వర్క్‌స్పేస్ తెరవలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>ఈ డేటా ఫైల్‌తో Tarvellon ఇప్పటికే తెరిచి ఉంది.</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>ఈ డేటా ఫైల్ Tarvellon కొత్త వెర్షన్‌తో తయారైంది (స్కీమా @version). దయచేసి Tarvellon‌ను అప్‌డేట్ చేయండి.</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>డేటా ఫైల్ @path పాడైంది, కాబట్టి Tarvellon దాన్ని తెరవదు. ఫైల్‌లో ఎలాంటి మార్పు చేయలేదు.</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>డేటా ఫైల్ @path లో రాయలేము: ఫైల్ లేదా దాని ఫోల్డర్ చదవడానికి మాత్రమే.</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>దయచేసి సరైన తేదీని ఎంచుకోండి</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>ఈ పత్రం ఇప్పుడు లేదు</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>మీ డేటా లోడ్ కాలేదు, కాబట్టి సేవ్ చేయడం ఆపివేయబడింది: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>ఒక లైన్‌లో పరిమాణం, ధర లేదా మొత్తం సరిగా లేదు</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>పత్రం మొత్తాలు సరిగా లేవు</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>ఈ కస్టమర్ ఇప్పుడు లేరు</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>ఈ ఐటమ్ ఇప్పుడు లేదు</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>దయచేసి కస్టమర్ పేరు నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>దయచేసి ఐటమ్ పేరు నమోదు చేయండి</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST, సెస్ రేట్లు 0 నుండి 100 మధ్య ఉండాలి</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>దయచేసి సరైన ధరలు, స్టాక్ స్థాయిలు నమోదు చేయండి</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count ప్రొడక్ట్‌లు/ఐటమ్‌లు ఎక్స్‌పోర్ట్ అయ్యాయి</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count వరుసలు వదిలేశాం: @invalid తప్పు (వరుసలు @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count వరుసలు వదిలేశాం: @invalid తప్పు (వరుసలు @rows), @present ఇప్పటికే ఉన్నాయి</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count వరుసలు వదిలేశాం: @present ఇప్పటికే ఉన్నాయి</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount ఇన్‌వాయిస్‌లు ఎక్స్‌పోర్ట్‌కు సిద్ధం</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file తెరవలేకపోయాం: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file లేదు</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file లో @part భాగం లేదు</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file లో షీట్ @index లేదు</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file లో షీట్లు లేవు</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file లో @limit కంటే ఎక్కువ zip ఎంట్రీలు ఉన్నాయి</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file పాత .xls వర్క్‌బుక్: దీన్ని .xlsx గా సేవ్ చేసి మళ్ళీ ఇంపోర్ట్ చేయండి</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file పాస్‌వర్డ్‌తో లాక్ అయి ఉంది</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB కంటే పెద్దది</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx వర్క్‌బుక్ కాదు లేదా పాడైంది (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file చదవడానికి చాలా పెద్దది</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file లో &quot;@sheet&quot; షీట్ పేరు ఉంది, కానీ దాని భాగం లేదు</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file లో store లేదా deflate కాకుండా వేరే compression పద్ధతి ఉంది</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices ఇన్‌వాయిస్‌లు ఇక్కడికి ఎక్స్‌పోర్ట్ అయ్యాయి:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part చదవలేకపోయాం: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part లో DOCTYPE ఉంది, వర్క్‌బుక్‌లలో అది ఎప్పుడూ ఉండదు</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part చివరి భాగానికి ముందే ముగుస్తుంది: ఫైల్ అసంపూర్ణం</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part లో ఒకే టెక్స్ట్ @limit MiB కంటే పెద్దది</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part విప్పితే @limit MiB దాటుతుంది</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (లైన్ @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place లో @limit కంటే ఎక్కువ సెల్‌లు ఉన్నాయి</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: సెల్ @cell, XFD1048576 దాటి ఉంది</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value సంఖ్య కాదు</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>అందుబాటులో ఉన్న అన్ని ఇన్‌వాయిస్‌లు</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>ఊహించని లోపం జరిగింది: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>ఇంకో ఇంపోర్ట్ ఇంకా నడుస్తోంది</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>@path ఫోల్డర్ సృష్టించలేకపోయాం</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>మీకు కావలసిన తేదీల పరిధి ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>అన్ని ఇన్‌వాయిస్‌లు, ఈ వారం, ఈ నెల లేదా మీకు కావలసిన తేదీల పరిధి ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>పత్రం @number, కాలమ్ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>పరిధి మార్చండి</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>చివరి తేదీ</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>ఇన్‌వాయిస్‌ల ఎక్స్‌పోర్ట్</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>ఎక్స్‌పోర్ట్ కాలం</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>ఎక్స్‌పోర్ట్ విజయవంతం</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>ఇన్‌వాయిస్ సారాంశం, GST ఐటమ్ వివరాలను Excel కు ఎక్స్‌పోర్ట్ చేయండి</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) కు ఎక్స్‌పోర్ట్ చేయండి</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel ఫైల్ తయారు కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>టెంప్లేట్ తయారు కాలేదు: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel తయారవుతోంది...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>ఇంపోర్ట్ విఫలమైంది: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>ఎక్స్‌పోర్ట్ చేయడానికి కస్టమర్లు లేరు</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>డాక్యుమెంట్స్ ఫోల్డర్ లేదు</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset కు ఇన్‌వాయిస్‌లు లేవు</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>ఎక్స్‌పోర్ట్ చేయడానికి ప్రొడక్ట్‌లు/ఐటమ్‌లు లేవు</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>మెమరీ సరిపోలేదు</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>వరుస @row, కాలమ్ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>తేదీల పరిధి ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;</source>
        <translation>షీట్ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;, cell @cell: @problem</source>
        <translation>షీట్ &quot;@sheet&quot;, సెల్ @cell: @problem</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>ప్రారంభ తేదీ</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>ఈ కాలంలో @count ఇన్‌వాయిస్ లైన్లు ఉన్నాయి; ఒక షీట్‌లో గరిష్ఠంగా 1,048,575 మాత్రమే. తక్కువ కాలం ఎక్స్‌పోర్ట్ చేయండి.</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>వర్క్‌బుక్ ఖాళీగా వచ్చింది</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>సెల్ @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>తాత్కాలిక ఫోల్డర్ లేదు</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>షేర్ చేసిన టెక్స్ట్ @index లేదు</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>షీట్ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>మొత్తం సరైన సంఖ్య కాదు</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>టెక్స్ట్ 32,767 అక్షరాల కంటే పొడవు</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>వర్క్‌బుక్ సృష్టించలేము</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>వర్క్‌బుక్ రాయలేము</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count కస్టమర్లు ఎక్స్‌పోర్ట్ అయ్యారు</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>త్వరిత చర్యలు</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>రోజూ చేసే పనులన్నీ, ఒక్క క్లిక్‌లో</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>కస్టమర్‌కు బిల్ చేయండి</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>వాడుకలో ఉంది</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>నిలువు పేజీ</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>@folder ఫోల్డర్‌ను సృష్టించలేకపోయాం</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>సేవ్ చేయండి</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count ఇన్‌వాయిస్ PDFలు ఇక్కడ తయారయ్యాయి:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder లో @total లో @written ఫైళ్లు</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>ప్రస్తుత డిజైన్: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>అన్నీ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>రూపం</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>అమలైంది: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>బ్రాండ్ రంగు</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>మీ ఇన్‌వాయిస్‌ల డిజైన్, రంగు, బ్రాండింగ్ చూసి మీకు నచ్చినట్లు మార్చుకోండి.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>మార్చు</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>లోగో ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>ఫిల్టర్లు తీసివేయండి</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>శోధన తొలగించండి</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>కంపెనీ లోగో</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>తేదీ పరిధి</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>లోగో కాపీ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>ఇన్‌వాయిస్ PDFలు తయారు కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>ప్రాధాన్యతలు సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>ఇన్‌వాయిస్ PDFలు తయారు చేయండి</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>ఎంచుకున్న తేదీల ఇన్‌వాయిస్‌ల PDF ఫైళ్లు తయారు చేయండి</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>తయారవుతున్నాయి @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>మీ PDFలలో హెడర్లు, ముఖ్య భాగాల కోసం.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>చిత్రాలు</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>ప్రింట్‌లపై లోగో చేర్చండి</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>ఇన్‌వాయిస్ టెంప్లేట్లు</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>ఇన్‌వాయిస్‌లు</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>లోగో</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>ఎంచుకున్న తేదీలలో ఇన్‌వాయిస్‌లు లేవు</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>ఈ తేదీలలో ఇన్‌వాయిస్‌లు లేవు</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>టెంప్లేట్లు ఏవీ దొరకలేదు</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDFలు తయారయ్యాయి</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>చెల్లించినది</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ప్రివ్యూ</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>ఈ టెంప్లేట్‌తో మీ ఇన్‌వాయిస్‌లు ఎలా కనిపిస్తాయో చూడండి</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>తీసివేయి</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>ప్రాధాన్యతలు సేవ్ చేయండి</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>టెంప్లేట్లు వెతకండి...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>ఎంచుకున్న రంగు</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>చతురస్రం లేదా 200x80px PNG</translation>
    </message>
    <message>
        <source>Template Preview</source>
        <translation>టెంప్లేట్ ప్రివ్యూ</translation>
    </message>
    <message>
        <source>Template Settings</source>
        <translation>టెంప్లేట్ సెట్టింగ్‌లు</translation>
    </message>
    <message>
        <source>Text-only header</source>
        <translation>అక్షరాలు మాత్రమే ఉన్న హెడర్</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>డాక్యుమెంట్స్ ఫోల్డర్ తెలియదు</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>థర్మల్</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>శోధన లేదా ఫార్మాట్ ఫిల్టర్లు మార్చి చూడండి.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>తెలియదు</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>మీ లోగో చిత్రాన్ని అప్‌లోడ్ చేయండి</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>పత్రాలపై కనిపించేందుకు మీ లోగో అప్‌లోడ్ చేయండి.</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>ఐటెమ్ #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>ఫోన్: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>డ్రాఫ్ట్</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>సప్లయర్‌కు పంపబడింది</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>సరుకు అందింది</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>రద్దయింది</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>మార్చు</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>పంపినట్లు గుర్తించు</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>అందినట్లు గుర్తించు</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>కొనుగోలు ఇన్వాయిస్‌గా మార్చు</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; తొలగించాలా? దీన్ని తిరిగి తేలేరు.</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>మారుస్తున్నది: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items ఐటెమ్‌లు • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>దయచేసి ఇన్వాయిస్ నంబర్ ఇవ్వండి</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>గమనిక: @notes</translation>
    </message>
    <message>
        <source>Ref PO: @poNumber</source>
        <translation>సూచన PO: @poNumber</translation>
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
        <translation>పన్ను విధించదగిన మొత్తం</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>సెస్</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>మొత్తం పన్ను</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>కొనుగోలు ఆర్డర్ మార్చు – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>కొనుగోలు ఆర్డర్ సృష్టించు</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>పరిమాణం: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>మొత్తం: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>సప్లయర్‌ను ఎంచుకుని ఐటెమ్‌లు జోడించండి</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>కొనుగోలు ఇన్వాయిస్ మార్చు – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>కొనుగోలు ఇన్వాయిస్ నమోదు చేయి</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>కొనుగోలు ధర (GST తో)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>ధర (GST తో)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>ధర (GST లేకుండా)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>పన్నుతో కలిపి ధర</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>పన్నుతో</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>పన్ను లేకుండా</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST లేకుండా</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% పన్ను</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>పన్ను: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>మొత్తం: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>అవసరమైన అన్ని వివరాలు నింపండి</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>ఐటెమ్</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>పంపినవి</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>అందినవి</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>కొనుగోలు ఆర్డర్‌లు సృష్టించి నిర్వహించండి</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>కొత్త PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>కొనుగోలు ఆర్డర్‌లు వెతకండి...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>కొనుగోలు ఆర్డర్‌లు కనబడలేదు</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>సప్లయర్ ఇన్వాయిస్‌లు, కొనుగోళ్లను ట్రాక్ చేయండి</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>కొనుగోలు నమోదు చేయి</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>కొనుగోలు ఇన్వాయిస్‌లు వెతకండి...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>కొనుగోలు ఇన్వాయిస్‌లు కనబడలేదు</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI గా మార్చు</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>కొనుగోలు ఆర్డర్</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>సప్లయర్</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>ఆర్డర్ మొత్తం</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>కొనుగోలు ఇన్వాయిస్</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>సప్లయర్ ఇన్వాయిస్ నంబర్ *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>సప్లయర్ ఇన్వాయిస్ నంబర్ ఇవ్వండి</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>మార్చు</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>కొనుగోలు ఆర్డర్ తొలగించు</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>పన్ను: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>ఇన్వాయిస్ నంబర్ *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>సప్లయర్ *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>సప్లయర్‌ను వెతికి ఎంచుకోండి...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>ధర ఇలా ఇవ్వండి:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>ఐటెమ్‌ను వెతికి ఎంచుకోండి...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>పన్ను %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>ఐటెమ్ జోడించు</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>సప్లయర్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>సప్లయర్‌ను వెతకండి...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>సప్లయర్లు కనబడలేదు</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO అప్‌డేట్ చేయి</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO సృష్టించు</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>సప్లయర్ పేరు తప్పనిసరి</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>దయచేసి తేదీ ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>కొనుగోలు డేటా లోడ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>సప్లయర్ సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>సప్లయర్ జోడించబడ్డారు</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>సప్లయర్ అప్‌డేట్ అయ్యారు</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>సప్లయర్‌ను తొలగించలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>ఈ సప్లయర్‌కు @cnt కొనుగోలు ఆర్డర్‌లు ఉన్నాయి.</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>ఈ సప్లయర్‌కు @cnt కొనుగోలు ఇన్వాయిస్‌లు ఉన్నాయి.</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>సప్లయర్ తొలగించబడ్డారు</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>ఖర్చు సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>ఖర్చు నమోదైంది, కానీ జాబితా రిఫ్రెష్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>ఖర్చు నమోదైంది</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>ఖర్చు అప్‌డేట్ అయింది, కానీ జాబితా రిఫ్రెష్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>ఖర్చు అప్‌డేట్ అయింది</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>ఖర్చును తొలగించలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>ఖర్చు తొలగించబడింది</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>కేటగిరీ జోడించలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>కేటగిరీ పేరు తప్పనిసరి</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>కేటగిరీ జోడించబడింది, కానీ జాబితా రిఫ్రెష్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>కొనుగోలు ఇన్వాయిస్‌కు క్రెడిట్ నోట్ నంబర్ ఉండకూడదు</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>కొనుగోలు ఆర్డర్ @poNumber సేవ్ అయింది, కానీ జాబితా రిఫ్రెష్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>కొనుగోలు ఆర్డర్ @poNumber సేవ్ అయింది</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO అప్‌డేట్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>కొనుగోలు ఆర్డర్ @poNumber అప్‌డేట్ అయింది</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO స్థితి మార్చలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO తొలగించలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>ఈ కొనుగోలు ఆర్డర్‌కు @cnt కొనుగోలు ఇన్వాయిస్‌లు ఉన్నాయి.</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>కొనుగోలు ఆర్డర్ తొలగించబడింది</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>కొనుగోలు ఇన్వాయిస్ సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>కొనుగోలు ఇన్వాయిస్ @piNumber సేవ్ అయింది, కానీ జాబితా రిఫ్రెష్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>కొనుగోలు ఇన్వాయిస్ @piNumber సేవ్ అయింది. స్టాక్ అప్‌డేట్ అయింది.</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>కొనుగోలు ఇన్వాయిస్ అప్‌డేట్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>కొనుగోలు ఇన్వాయిస్ @piNumber అప్‌డేట్ అయింది. స్టాక్ సరిచేయబడింది.</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>ఈ కొనుగోలు ఆర్డర్ ఇప్పటికే మార్చబడింది</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>ఈ రికార్డ్ ఇప్పుడు లేదు</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>జీతం స్లిప్: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>ఉద్యోగిని మార్చు</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>ఉద్యోగిని జోడించు</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>ఉద్యోగి కోడ్ *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>పేరు *</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>హోదా</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>విభాగం</translation>
    </message>
    <message>
        <source>Monthly Salary *</source>
        <translation>నెల జీతం *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>చేరిన తేదీ</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>బ్యాంక్ పేరు</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>ఖాతా నంబర్</translation>
    </message>
    <message>
        <source>IFSC Code</source>
        <translation>IFSC కోడ్</translation>
    </message>
    <message>
        <source>Active Employee</source>
        <translation>పనిలో ఉన్న ఉద్యోగి</translation>
    </message>
    <message>
        <source>Add Salary</source>
        <translation>జీతం జోడించు</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>జీతం రికార్డ్ మార్చు</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>జీతం రికార్డ్ జోడించు</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>ఉద్యోగి *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>ఉద్యోగిని ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>జీతం నెల (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>చెల్లించిన తేదీ</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>బేసిక్ జీతం *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>అలవెన్సులు</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>కోతలు</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>చెల్లింపు రిఫరెన్స్</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>నోట్స్</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>జీతం స్లిప్ PDF చూడండి</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>ఉద్యోగిని తొలగించు</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>@employee ను తొలగించాలా?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>జీతం రికార్డ్ తొలగించు</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>@formattedSalaryMonth జీతం రికార్డ్ తొలగించాలా?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>ఉద్యోగులు, జీతం రికార్డులు, జీతం స్లిప్ PDFలను నిర్వహించండి</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>ఉద్యోగి</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>జీతం</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>ఉద్యోగులు</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>నెల జీతాల ఖర్చు</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>ఈ నెల చెల్లించినది</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>జీతం రికార్డులు</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>జీతాల డేటా లోడ్ కాలేదు</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>ఉద్యోగులను వెతకండి...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>ఉద్యోగులు ఎవరూ లేరు</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>జీతం రికార్డులను వెతకండి...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>జీతం రికార్డులు ఏవీ లేవు</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>షేర్ చేయి</translation>
    </message>
    <message>
        <source>General</source>
        <translation>సాధారణ</translation>
    </message>
    <message>
        <source>Unknown Employee</source>
        <translation>తెలియని ఉద్యోగి</translation>
    </message>
    <message>
        <source>Failed to load payroll data: @e</source>
        <translation>జీతాల డేటా లోడ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>ఉద్యోగి కోడ్, పేరు, జీతం తప్పనిసరి</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>ఉద్యోగి, జీతం నెల, జీతం మొత్తం తప్పనిసరి</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>ఉద్యోగిని జోడించలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>ఉద్యోగి జోడించబడ్డారు</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>ఈ ఉద్యోగి ఇప్పుడు లేరు</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>ఉద్యోగిని అప్‌డేట్ చేయలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>ఉద్యోగి అప్‌డేట్ అయ్యారు</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>ఈ ఉద్యోగికి @count జీతం రికార్డులు ఉన్నాయి.</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>ఉద్యోగిని తొలగించలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>ఉద్యోగి తొలగించబడ్డారు</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>ఈ జీతం రికార్డ్ ఇప్పుడు లేదు</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>జీతం రికార్డ్ సేవ్ కాలేదు. ఈ నెలకు రికార్డ్ ముందే ఉందేమో చూడండి.</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>జీతం రికార్డ్ సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>జీతం రికార్డ్ జోడించబడింది</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>జీతం రికార్డ్ అప్‌డేట్ అయింది</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>జీతం రికార్డ్ తొలగించలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>జీతం రికార్డ్ తొలగించబడింది</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>ఉద్యోగి రికార్డ్ దొరకలేదు</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>ముందుగా ఒక ఉద్యోగిని జోడించండి</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>నికర జీతం: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>నగదు</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>బ్యాంక్</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>కార్డ్</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>చెక్</translation>
    </message>
    <message>
        <source>Failed to share PDF: @e</source>
        <translation>PDF షేర్ చేయలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ఫైల్ లేదు</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>లైన్ @line: టెక్స్ట్ సరైన UTF-8 లో లేదు</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>ఈ ఫైల్ రకం పని చేయదు: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>లైన్ @line, కాలమ్ @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>తప్పు బ్రిడ్జ్ ఫైల్: పైన ఒక ఆబ్జెక్ట్ ఉండాలి.</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>లైన్ @line: కోట్ ఉన్న సెల్ మూయలేదు</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>అన్ని స్టేటస్‌లు</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted కొత్తవి, @updated అప్‌డేట్, @duplicates డూప్లికేట్, @skipped వదిలినవి</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>ఐటమ్ &quot;@name&quot; ను చేతితో మ్యాప్ చేయండి</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>ఐటమ్‌ను చేతితో మ్యాప్ చేయండి</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>ఐటమ్ పేరు తప్పనిసరి</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>పరిమాణం 0 కంటే ఎక్కువ ఉండాలి</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>యూనిట్ ధర మైనస్ కాకూడదు</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>దీనికి ఇప్పటికే ఇన్‌వాయిస్ అయింది</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>ఇన్‌వాయిస్ అయిన ఆర్డర్లు జాబితాలోనే ఉంటాయి, మళ్ళీ ఇంపోర్ట్ చేస్తే డూప్లికేట్ పట్టుబడుతుంది</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>ముందు కస్టమర్‌ను మ్యాప్ చేయండి</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>ముందు అన్ని ఐటమ్‌లను మ్యాప్ చేయండి</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>మ్యాప్ చేసిన ఐటమ్ కేటలాగ్‌లో లేదు</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>ఈ ఇంపోర్ట్ ఆర్డర్ ఇప్పుడు లేదు</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>స్టాక్: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created ఇన్‌వాయిస్‌లు తయారయ్యాయి</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>ఇన్‌వాయిస్‌కు సిద్ధమైన ఆర్డర్ లేదు</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales ఆర్డర్లను మీ కస్టమర్లు, ఐటమ్‌లతో జత చేసి, తర్వాత ఇన్‌వాయిస్ చేయండి.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>రిఫ్రెష్</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>ఫైల్ ఇంపోర్ట్ చేయండి</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>సిద్ధమైన ఆర్డర్లకు ఇన్‌వాయిస్ చేయండి</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>ఆర్డర్ లేదా కస్టమర్ వెతకండి</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; ను ఈ ఇంపోర్ట్ ఆర్డర్ నుండి తీసివేయండి.</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; ను తనిఖీ జాబితా నుండి తీసివేయండి. zub_sales లోని అసలు ఆర్డర్ మారదు.</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>సేల్స్ ఆర్డర్లను ఇంపోర్ట్ చేయండి</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>ఆర్డర్ ఫైళ్ళు (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>ఇంపోర్ట్ ఆర్డర్‌ను తీసివేయాలా?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>ఐటమ్‌ను తీసివేయాలా?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>ఇంపోర్ట్ ఐటమ్‌ను మార్చండి</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>ఇంపోర్ట్ ఐటమ్ జోడించండి</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB ఐటమ్‌తో మ్యాప్ చేయండి</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>ఇంపోర్ట్ ఐటమ్ పేరు</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>యూనిట్ ధర</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>ఐటమ్‌తో మ్యాప్ చేయండి</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>ఐటమ్ మార్చండి</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>ఐటమ్ తీసివేయండి</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>ఆర్డర్ తేదీ: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>కస్టమర్:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>మ్యాప్ చేయడానికి కస్టమర్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Subtotal: @money</source>
        <translation>సబ్‌టోటల్: @money</translation>
    </message>
    <message>
        <source>GST: @money</source>
        <translation>GST: @money</translation>
    </message>
    <message>
        <source>Source Total: @money</source>
        <translation>సోర్స్ మొత్తం: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>ఫైల్: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>మళ్ళీ తనిఖీ చేయండి</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>ఇన్‌వాయిస్ చేయండి</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>ఇన్‌వాయిస్ తెరవండి</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>తిరిగి తీసుకురండి</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>పట్టించుకోకండి</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>ఇంకా ఇంపోర్ట్ చేసిన సేల్స్ ఆర్డర్లు లేవు</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales నుండి తీసిన JSON, Excel లేదా CSV ఫైల్ తేవడానికి ఫైల్ ఇంపోర్ట్ చేయండి నొక్కండి.</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>ఐటమ్‌కు పేరు లేదు</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— మ్యాప్ కాలేదు —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>మ్యాపింగ్ సేవ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>ఇంపోర్ట్ ఆర్డర్లు లోడ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>ఆర్డర్ అప్‌డేట్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>ఆర్డర్ తీసివేయడం కుదరలేదు: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>ఫైల్‌లో ఏ ఆర్డరూ లేదు.</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>ఆర్డర్ నంబర్ లేనందున ఆర్డర్ వదిలివేయబడింది</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>తనిఖీ కావాలి</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>సిద్ధం</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>ఇన్‌వాయిస్ అయింది</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>పట్టించుకోలేదు</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>డూప్లికేట్</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/యూనిట్</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices ఇన్వాయిస్‌లు ఇక్కడికి ఎగుమతి అయ్యాయి:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items లైన్ ఐటమ్@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel వివరాలు</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>GST వేసిన బిల్లు బిల్ ఆఫ్ సప్లై కాలేదు</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>అక్నాలెడ్జ్‌మెంట్ తేదీ (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>అక్నాలెడ్జ్‌మెంట్ నంబర్</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>అందరు కస్టమర్లు</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>మొత్తం</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>వర్తిస్తుంది</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>ఆరోహణ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>బాకీ</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>బాకీ మొత్తం: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>బిల్లు పొందేవారు</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>క్రెడిట్ నోట్</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" రద్దు చేయాలా? ఇది రికార్డుల్లో ఉంటుంది కానీ రద్దయినట్లు గుర్తిస్తారు.</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>ఇన్వాయిస్ రద్దు చేయి</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>సెస్: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>చలాన్‌లు</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>కస్టమర్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>తేదీ ఫిల్టర్ తీసివేయి</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency వసూలు చేయి</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>కంప్లయన్స్ వివరాలు</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>ధరలు తెచ్చేందుకు ఒకసారి ఇంటర్నెట్‌కు కనెక్ట్ అవ్వండి</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" ను అమ్మకపు ఇన్వాయిస్‌గా మార్చాలా?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>ఈ @typeLabel ను అమ్మకపు ఇన్వాయిస్‌గా మార్చాలా?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>ఇన్వాయిస్‌గా మార్చు</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>అమ్మకపు ఇన్వాయిస్‌గా మార్చు</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>క్రెడిట్ నోట్ తయారు చేయి</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>డెబిట్ నోట్ తయారు చేయి</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>డెలివరీ చలాన్ తయారు చేయి</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>డాక్యుమెంట్ తయారు చేయి</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>ఎస్టిమేట్ తయారు చేయి</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>కొత్తది తయారు చేయి</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>ప్రోఫార్మా ఇన్వాయిస్ తయారు చేయి</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>జమ</translation>
    </message>
    <message>
        <source>Credit: ₹@credit</source>
        <translation>జమ: ₹@credit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>తేదీ</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>డెబిట్</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>డెబిట్: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" తొలగించాలా? స్టాక్ తిరిగి వస్తుంది, చెల్లింపులు తొలగిపోతాయి. ఇది తిరిగి రాదు.</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" తొలగించాలా? ఇది తిరిగి రాదు.</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel తొలగించు</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>ఇన్వాయిస్ తొలగించు</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>అవరోహణ</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>ఎక్కడి నుండి పంపారు</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>దూరం (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>డాక్యుమెంట్</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>డాక్యుమెంట్‌లు</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>డ్రాఫ్ట్ #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>బాకీ </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>గడువు తేదీ</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>ఇ-ఇన్వాయిస్</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>ఇ-ఇన్వాయిస్ స్థితి</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>ఇ-వే</translation>
    </message>
    <message>
        <source>E-way Bill</source>
        <translation>ఇ-వే బిల్లు</translation>
    </message>
    <message>
        <source>E-way Bill No</source>
        <translation>ఇ-వే బిల్లు నంబర్</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>ఇన్వాయిస్‌లు ఎగుమతి చేయి</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel ఫైల్ తయారు కాలేదు</translation>
    </message>
    <message>
        <source>From</source>
        <translation>నుండి</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>GST Compliance</source>
        <translation>GST కంప్లయన్స్</translation>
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
        <translation>సరుకు డెలివరీ పత్రం</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>ఇన్వాయిస్ సమీక్ష</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>ఇన్వాయిస్ మొత్తం</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>ఇన్వాయిస్ ఐటమ్‌లు</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>ఐటమ్ వివరాలు</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>అలాగే ఉంచు</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>ఐటమ్‌లు</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>ఇన్వాయిస్, ప్రోఫార్మా, డెలివరీ చలాన్‌లు ఒకే చోట</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>మీ @title నిర్వహించండి</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>చెల్లించినట్లు గుర్తించు</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>New</source>
        <translation>కొత్తది</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>కొత్త @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>@title ఏవీ లేవు</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>గడువు తేదీ పెట్టలేదు</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset కి ఇన్వాయిస్‌లు లేవు</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>ఇంకా ఇన్వాయిస్‌లు లేవు</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>ఫిల్టర్‌కు సరిపడే ఇన్వాయిస్‌లు లేవు</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" కి ఫలితాలు లేవు</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>లావాదేవీలు ఏవీ లేవు</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>వేయలేదు (GSTIN లేదు)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>పెట్టలేదు</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>ఆర్డర్‌లు</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>అసలు ఇన్వాయిస్</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>బకాయి</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>చెల్లించిన మొత్తం</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>పాక్షికం</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>చెల్లింపు మొత్తం సున్నా కంటే ఎక్కువ ఉండాలి</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>చెల్లింపులు తెరిచి ఉన్న ఇన్వాయిస్‌లు, డెబిట్ నోట్‌లపైనే నమోదవుతాయి</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>సరైన సంఖ్య ఇవ్వండి</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>తేదీని YYYY-MM-DD గా ఇవ్వండి</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>ప్రాథమిక అమ్మకపు బిల్లు</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>ప్రింట్ / PDF డౌన్‌లోడ్</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>ప్రోఫార్మా</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>ప్రోఫార్మా ఇన్వాయిస్</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>ప్రోఫార్మా ఇన్వాయిస్‌లు</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>పరిమాణం: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>పరిమాణం: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel కారణం</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>రిఫరెన్స్</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>రిజిస్ట్రేషన్</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>రిజిస్ట్రేషన్ రకం</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>రీసెట్</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>రివర్స్ ఛార్జ్ (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>మీరు చేసిన అన్ని ఇన్వాయిస్‌లను చూసి నిర్వహించండి</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>అమ్మకపు పత్రాలు</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>అమ్మకపు ఇన్వాయిస్</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>అమ్మకపు మొత్తం</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value సేవ్ చేయి</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>ఇన్వాయిస్ నంబర్ లేదా కస్టమర్‌తో వెతకండి...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>నంబర్ లేదా కస్టమర్‌తో వెతకండి...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>ఉత్పత్తి/సేవ ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>కస్టమర్‌కు పంపు</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>గడువు పెట్టు</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>ఎక్కడికి పంపాలి</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>సంతకం చేసిన QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field ప్రకారం క్రమం</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>క్రమం: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>సాధారణ పన్ను ఇన్వాయిస్</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>ఉప మొత్తం</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>సారాంశం</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>సరఫరా</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>సరఫరా కారణం</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>పన్ను విధించదగినది: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>చెల్లింపు ఈ కస్టమర్ ఇన్వాయిస్‌లకు జమ అయింది</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>చెల్లింపులను చదవలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>ఈ పత్రం ఇప్పటికే రద్దయింది</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>కు: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>మొత్తం </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>మొత్తం సొమ్ము</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>మొత్తం బిల్లు</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>మొత్తం ఐటమ్‌లు</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>మొత్తం వచ్చినది</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>మొత్తం ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>మొత్తం: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>మొత్తం: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>అన్ని ఇన్వాయిస్‌లు, చెల్లింపులు గమనించండి</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>రవాణా విధానం</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>ట్రాన్స్‌పోర్టర్ GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>ట్రాన్స్‌పోర్టర్ పేరు</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>రకం</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>చెల్లించనివి</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>చెల్లుబాటు: @toIso8601String వరకు</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>వాహనం</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>వాహన నంబర్</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF చూడు</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• కొత్త అమ్మకపు ఇన్వాయిస్ తయారవుతుంది</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• కొత్త అమ్మకపు ఇన్వాయిస్ తయారవుతుంది</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• అసలు @typeLabel మార్చినట్లు గుర్తిస్తారు</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• స్టాక్ తగ్గుతుంది</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• అన్ని ఐటమ్‌ల స్టాక్ తగ్గుతుంది</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• ఈ @typeLabel మార్చినట్లు గుర్తిస్తారు</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>తాజా 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>తాజా 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>మొదలుపెట్టడానికి మొదటి కస్టమర్‌ను జోడించండి</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>వచ్చిన మొత్తం</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>బాకీ మొత్తం</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>కస్టమర్ వివరాలు</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" తొలగించాలా? ఇది తిరిగి రాదు.</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>కస్టమర్‌ను తొలగించు</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>ఇన్వాయిస్ చరిత్ర</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>వ్యాపార కాంటాక్ట్‌లు, బిల్లు వివరాలు నిర్వహించండి</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>ఇంకా కస్టమర్లు లేరు</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>ఇంకా ఇన్వాయిస్‌లు లేవు</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>చెల్లింపులు ఏవీ నమోదు కాలేదు</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>చెల్లింపుల చరిత్ర</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>చెల్లింపు విధానం</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>కస్టమర్ చెల్లింపు నమోదు చేయి</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>చెల్లింపు నమోదు చేయి</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>రిఫరెన్స్ / గమనిక (ఐచ్ఛికం)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>పేరు, GSTIN, ఫోన్ లేదా ఈమెయిల్‌తో వెతకండి...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>చెల్లింపు ముందుగా పాత బాకీ ఇన్వాయిస్‌లకు జమ అవుతుంది.</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>మొత్తం బిల్లు</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>మొత్తం చెల్లించినది</translation>
    </message>
    <message>
        <source> items</source>
        <translation> ఐటమ్‌లు</translation>
    </message>
    <message>
        <source> left</source>
        <translation> మిగిలాయి</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value మరిన్ని</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value మరిన్ని ఐటమ్‌లు</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value మరిన్ని బాకీ</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1 ఐటమ్ స్టాక్ తక్కువగా ఉంది</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count పార్టీలు</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices బిల్లుల గడువు దాటింది</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items ఐటమ్‌లను గమనించండి</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@low ఐటమ్‌ల స్టాక్ తక్కువగా ఉంది</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low తక్కువగా ఉన్నాయి</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock స్టాక్ అయిపోయింది</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency ఖర్చు</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid బిల్లులు@value బాకీ</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid బాకీ · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>ఐటమ్ జోడించండి</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>స్టాక్ జోడించండి</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>సప్లయర్ జోడించండి</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>స్టాక్ జోడించండి</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>అలర్ట్‌లు &amp; నోటిఫికేషన్‌లు</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>ఇప్పటివరకు</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>అన్ని బిల్లులు చెల్లించారు</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>అందరు సప్లయర్లు</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B బిల్లులు</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C మొత్తం</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>కేటలాగ్ ఐటమ్‌లు</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>వసూలు</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>మొదలుపెట్టడానికి మొదటి బిల్లు చేయండి</translation>
    </message>
    <message>
        <source>Credit Note Adjustment</source>
        <translation>క్రెడిట్ నోట్ సర్దుబాటు</translation>
    </message>
    <message>
        <source>Credit Notes Count</source>
        <translation>క్రెడిట్ నోట్‌ల సంఖ్య</translation>
    </message>
    <message>
        <source>Current inventory position across your catalogue</source>
        <translation>మీ కేటలాగ్‌లో ప్రస్తుత స్టాక్</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>లోపం</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>అన్నీ చెల్లించారు</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>ఖర్చు నిష్పత్తి</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>ఆడిట్ లాగ్‌లు లోడ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>మీ వ్యాపార ఆర్థిక సారాంశం</translation>
    </message>
    <message>
        <source>GSTR-1</source>
        <translation>GSTR-1</translation>
    </message>
    <message>
        <source>GSTR-1 Summary</source>
        <translation>GSTR-1 సారాంశం</translation>
    </message>
    <message>
        <source>GSTR-1, GSTR-3B &amp; Annual Returns</source>
        <translation>GSTR-1, GSTR-3B &amp; వార్షిక రిటర్న్‌లు</translation>
    </message>
    <message>
        <source>GSTR-3B</source>
        <translation>GSTR-3B</translation>
    </message>
    <message>
        <source>GSTR-3B Summary</source>
        <translation>GSTR-3B సారాంశం</translation>
    </message>
    <message>
        <source>GSTR-9 (Annual)</source>
        <translation>GSTR-9 (వార్షికం)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 వార్షిక రిటర్న్ (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>స్థూల మార్జిన్</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>స్థూల లాభం</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>సరిపడా</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>నమస్తే, @name 👋</translation>
    </message>
    <message>
        <source>ITC CGST</source>
        <translation>ITC CGST</translation>
    </message>
    <message>
        <source>ITC Cess</source>
        <translation>ITC సెస్</translation>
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
        <translation>ఐటమ్</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>కేటలాగ్‌లో</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>ఇన్‌పుట్ ట్యాక్స్ క్రెడిట్</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>ఐటమ్ స్టాక్ వివరాలు</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>గత 7 రోజుల రోజువారీ అమ్మకాలు</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>తీసివేయండి: సరుకు ఖర్చు (కొనుగోళ్లు)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>తీసివేయండి: నిర్వహణ ఖర్చులు</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>తక్కువ స్టాక్</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>తక్కువ స్టాక్</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>వసూలు చేయాల్సిన డబ్బు</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>నెల</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>నికర మార్జిన్</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>నికర లాభం / (నష్టం)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>చెల్లించాల్సిన నికర పన్ను</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>కొత్త పార్టీ</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>కొత్త సప్లయర్</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>ఆడిట్ లాగ్‌లు లేవు</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>కేటలాగ్‌లో ఇంకా ఐటమ్‌లు లేవు</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>డేటా లేదు</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>ఏమీ బాకీ లేదు</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>స్టాక్ లేదు</translation>
    </message>
    <message>
        <source>Output CGST</source>
        <translation>అవుట్‌పుట్ CGST</translation>
    </message>
    <message>
        <source>Output Cess</source>
        <translation>అవుట్‌పుట్ సెస్</translation>
    </message>
    <message>
        <source>Output IGST</source>
        <translation>అవుట్‌పుట్ IGST</translation>
    </message>
    <message>
        <source>Output SGST</source>
        <translation>అవుట్‌పుట్ SGST</translation>
    </message>
    <message>
        <source>Outward Taxable</source>
        <translation>అమ్మకాలపై పన్ను విధించదగినది</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>గడువు దాటింది</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>లాభ నష్టాల వివరం</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>లాభ నష్టాల నివేదిక</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>లాభ నష్టాలు</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>రీఆర్డర్</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>ఇటీవలి బిల్లులు</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>వచ్చిన స్టాక్ నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>ఆదాయం</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>స్థితి</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>స్టాక్</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>అమ్మకాల తీరు</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>అమ్మకాల ఆదాయం</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>నెల ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items లో @visible చూపిస్తున్నాం</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>స్టాక్ చరిత్ర</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>స్టాక్ అవలోకనం</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>స్టాక్ విలువ</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>సిస్టమ్ కార్యకలాపాలు, మార్పుల చరిత్ర</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>ఈ నెల</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>వసూలు చేయాల్సింది</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>పన్ను రేటు వారీగా</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>పన్ను విధించదగినది: ₹@value | పన్ను: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>వసూలు చేయాల్సింది</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>ఈరోజు</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>మొత్తం ITC క్లెయిమ్</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>మొత్తం బిల్లులు</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>మొత్తం ఆదాయం</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>మొత్తం వసూలైన పన్ను</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>మొత్తం చెల్లించిన పన్ను</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>మొత్తం పన్ను విధించదగిన విలువ</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>మొత్తం టర్నోవర్</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>మొత్తం యాక్టివ్</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>ధోరణి</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>స్టాక్‌లో యూనిట్లు</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>యూజర్ #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>అన్నీ చూడండి</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>అన్నీ చూడండి</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>కేటలాగ్ చూడండి</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>వారం</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>మళ్ళీ స్వాగతం, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>ఒక్క చూపులో మీ వ్యాపారం</translation>
    </message>
    <message>
        <source>there</source>
        <translation>మిత్రమా</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count బిల్లులు</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - స్టాక్</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>ఈ పేరుతో వర్గం ఇప్పటికే ఉంది</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>ఇదే పేరు, ఫోన్‌తో సరఫరాదారు ఇప్పటికే ఉన్నారు.</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>ఖర్చు జోడించండి</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>స్టాక్ IN జోడించండి</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>మీ జాబితాలో వస్తువులు లేదా సేవలు జోడించండి</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>మొత్తం *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; పేరుతో ఐటమ్ ఇప్పటికే ఉంది.</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>బ్యాంక్</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>బ్యాంక్ వివరాలు</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>మూల ధర / యూనిట్</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>మూల ఖర్చు</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>శాఖ పేరు</translation>
    </message>
    <message>
        <source>CESS %</source>
        <translation>CESS %</translation>
    </message>
    <message>
        <source>CESS Rate (%)</source>
        <translation>CESS రేటు (%)</translation>
    </message>
    <message>
        <source>CESS rate</source>
        <translation>CESS రేటు</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>కార్డ్</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>వర్గాలు</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>వర్గం</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>నిర్ధారించండి</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>పన్నుతో ఖర్చు</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>ప్రస్తుత స్టాక్</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>ఐటమ్ తొలగించండి</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>సరఫరాదారుని తొలగించండి</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; తొలగించాలా? దీన్ని వెనక్కి తీసుకోలేరు.</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>సరఫరాదారు &quot;@name&quot; ని తొలగించాలా? దీన్ని వెనక్కి తీసుకోలేరు.</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>వివరణ *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>వివరణ, మొత్తం తప్పనిసరి</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>ఖర్చు మార్చండి</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>ఐటమ్ మార్చండి</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>సరఫరాదారుని మార్చండి</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>లోపం: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST లేకుండా (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>ఖర్చు వర్గాలు</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST మొత్తం</translation>
    </message>
    <message>
        <source>GST Rate</source>
        <translation>GST రేటు</translation>
    </message>
    <message>
        <source>GST Rate (%)</source>
        <translation>GST రేటు (%)</translation>
    </message>
    <message>
        <source>GST rate</source>
        <translation>GST రేటు</translation>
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
        <translation>HSN/SAC కోడ్</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value</source>
        <translation>HSN: @hsnSacCode • ₹ @sellingPrice • @gstRate% GST@value</translation>
    </message>
    <message>
        <source>ITEM NAME</source>
        <translation>ఐటమ్ పేరు</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST తో (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>స్టాక్</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>స్టాక్ చరిత్ర</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>ఇన్‌వాయిస్‌లో అమ్మినది</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>ఇన్‌వాయిస్ నం.</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>ఇతర ఐటమ్‌ల ఇన్‌వాయిస్‌లు ఇక్కడ చూపబడవు.</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>ఈ ఐటమ్ ఉన్న ఇన్‌వాయిస్‌లు</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>ఐటమ్ జాబితా</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>ఐటమ్ ఇన్‌వాయిస్ చరిత్ర</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>ఐటమ్ పేరు</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>ఐటమ్ పేరు</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>ఐటమ్ మొత్తం</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>ఐటమ్ విలువ</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>వస్తువులు, సేవలు, పన్ను రేట్లు నిర్వహించండి</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>మీ సరఫరాదారులను, విక్రేతలను నిర్వహించండి</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>కొత్త వర్గం పేరు</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>ఖర్చులు ఏవీ లేవు</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName కు ఇంకా ఇన్‌వాయిస్‌లు లేవు</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>ఇంకా ఐటమ్‌లు లేవు</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>లావాదేవీ చరిత్ర లేదు</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>ఎంచుకున్న ఐటమ్ పరిమాణం, ధరలు మాత్రమే చూపబడతాయి.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>చెల్లింపు</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>ఫోన్: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>వస్తువులు &amp; సేవలు</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>కొనుగోలు (GST లేకుండా)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>కొనుగోలు (GST తో)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>కొనుగోలు ధర</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>కొనుగోలు ధర</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>అమ్మిన పరిమాణం</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>రెఫ్: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>రిఫరెన్స్ / గమనికలు</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>రీఆర్డర్ స్థాయి</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>అమ్మకం ధర</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>పన్నుతో అమ్మకం ధర</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>పేరు లేదా HSN/SAC కోడ్‌తో వెతకండి...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>ఖర్చులు వెతకండి...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>సరఫరాదారులను వెతకండి...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>అమ్మకం (GST లేకుండా)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>అమ్మకం (GST తో)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>అమ్మకం ధర</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>ఐటమ్ మార్చేటప్పుడు అమ్మకం ధర ఖాళీగా ఉండకూడదు. ధర నమోదు చేయండి లేదా రద్దు చేయండి.</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>రాష్ట్ర కోడ్</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>స్టాక్ జోడించబడింది</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>సరఫరాదారు పేరు</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>పన్ను విధించదగినది: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>ఈ ఐటమ్ ఇప్పుడు జాబితాలో లేదు</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>ఈ ఐటమ్ @count కొనుగోలు లైన్‌లలో ఉంది.</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>మొత్తం ఖర్చులు</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>వ్యాపార ఖర్చులను చూసి నిర్వహించండి</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>వర్గం లేదు</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>యూనిట్ (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>తెలియని కస్టమర్</translation>
    </message>
    <message>
        <source> + @cessRate% CESS</source>
        <translation> + @cessRate% CESS</translation>
    </message>
    <message>
        <source>
Ref: @referenceId</source>
        <translation>
రెఫ్: @referenceId</translation>
    </message>
    <message>
        <source>Manage company profile, backups and app information</source>
        <translation>కంపెనీ ప్రొఫైల్, బ్యాకప్‌లు, యాప్ సమాచారం నిర్వహించండి</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>కంపెనీ ప్రొఫైల్</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>వ్యాపార వివరాలు మార్చండి</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>కంపెనీ పేరు, GST, సంప్రదింపు, చిరునామా మార్చండి@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>యాప్</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>వెర్షన్ సమాచారం</translation>
    </message>
    <message>
        <source>ZUB Desktop v@version</source>
        <translation>ZUB డెస్క్‌టాప్ v@version</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>తాజాది</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>అప్‌డేట్‌ల కోసం చూడండి</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>కొత్త వెర్షన్ ఉందో లేదో చూడండి</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>సేవా నిబంధనలు</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>సాఫ్ట్‌వేర్ వినియోగ నియమాలు చూడండి</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>డేటా నిర్వహణ</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>డేటా బ్యాకప్ చేయండి</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>మీ మొత్తం డేటా యొక్క ఎన్‌క్రిప్ట్ చేసిన .zubbak ఫైల్ సేవ్ చేయండి</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>డేటా పునరుద్ధరించండి</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>ముందు సేవ్ చేసిన బ్యాకప్ ఫైల్ నుండి పునరుద్ధరించండి</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>బ్యాకప్ పాస్‌వర్డ్</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>మీ బ్యాకప్‌ను ఎన్‌క్రిప్ట్ చేయడానికి బలమైన పాస్‌వర్డ్ ఇవ్వండి. పునరుద్ధరించడానికి ఇది కావాలి.</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>ఎన్‌క్రిప్ట్ చేసిన బ్యాకప్ సేవ్ చేయండి</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>ఎన్‌క్రిప్ట్ చేసిన బ్యాకప్‌లు (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>ఎన్‌క్రిప్ట్ చేసిన బ్యాకప్ ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>పునరుద్ధరణ పాస్‌వర్డ్</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>ఈ బ్యాకప్‌ను ఎన్‌క్రిప్ట్ చేసినప్పుడు వాడిన పాస్‌వర్డ్ ఇవ్వండి.</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>బ్యాకప్ ప్రివ్యూ</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>హెచ్చరిక: ఇది ప్రస్తుత ZUB డేటాను ఈ బ్యాకప్‌తో మార్చేస్తుంది.</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>పునరుద్ధరించండి</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>పాస్‌వర్డ్</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>పాస్‌వర్డ్ దాచండి</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>పాస్‌వర్డ్ చూపండి</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>పాస్‌వర్డ్ మళ్ళీ ఇవ్వండి</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · మీ Google ఖాతాలో సేవ్ అవుతోంది...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · ఇంకా Google ఖాతాలో సేవ్ కాలేదు (మళ్ళీ ప్రయత్నిస్తుంది)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · మీ Google ఖాతాలో సేవ్ అయింది</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ఎప్పుడూ లేదు</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>పాస్‌వర్డ్‌లు సరిపోలలేదు</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>ఎన్‌క్రిప్ట్ చేసిన బ్యాకప్ ఇక్కడ సేవ్ అయింది: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>లోపం: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>డేటా విజయవంతంగా పునరుద్ధరించబడింది.</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>బ్యాకప్ పునరుద్ధరించబడింది, కానీ డేటా మళ్ళీ లోడ్ కాలేదు: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>కంపెనీ: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>బ్యాకప్ ఫార్మాట్: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>సృష్టించినది: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>పట్టికలు: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>మొత్తం వరుసలు: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>చెల్లింపులు</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>వినియోగదారులు</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>బ్యాకప్ ఫైల్ చదవలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>బ్యాకప్ ఫైల్ 2 GiB కంటే పెద్దది.</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>ఈ బ్యాకప్‌లో యాప్ కొత్త వెర్షన్ పట్టికలు ఉన్నాయి: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>ఈ బ్యాకప్ ఈ డేటాబేస్‌కు సరిపోదు: పట్టిక @table లో @column కాలమ్ లేదు.</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>ఈ బ్యాకప్ పాడైంది: @table లోని వరుస @row లేని రికార్డును సూచిస్తోంది.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>ఈ బ్యాకప్ Tarvellon కొత్త వెర్షన్‌తో చేసినది. దయచేసి Tarvellon అప్‌డేట్ చేయండి.</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>తప్పు పాస్‌వర్డ్ లేదా పాడైన బ్యాకప్ ఫైల్.</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>డేటాబేస్ కనెక్ట్ కాలేదు.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>ఖాతాను తొలగించు</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>ఖాతా తొలగింపు శాశ్వతం, దీన్ని వెనక్కి తీసుకోలేరు. ముందుగా మీ డేటాను ఎక్స్‌పోర్ట్ చేయండి — తొలగించిన తర్వాత అది తిరిగి రాదు.</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>ఏమేమి తొలగిపోతాయి</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>మీ Tarvellon ఖాతా, దాని Google సైన్-ఇన్ లింక్</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>ఆన్‌లైన్‌లో సేవ్ చేసిన వ్యాపార వివరాలు (కంపెనీ పేరు, GSTIN, చిరునామా, ఫోన్, ఈమెయిల్)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>ఈ పరికరంలోని వ్యాపార డేటా అంతా: కస్టమర్లు, బిల్లులు, సరుకులు, స్టాక్, చెల్లింపులు, ఖర్చులు, జీతాలు</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>ఏవి ఉంటాయి: వాలెట్ టాప్-అప్, మెసేజ్ ఛార్జీల రికార్డులు, మీ కస్టమర్ల వివరాలు లేకుండా, భారత పన్ను చట్టం కోరినంత కాలం. మీరు సేవ్ చేసిన బ్యాకప్ ఫైల్‌లు, Google Drive లోని బ్యాకప్‌లు తొలగించబడవు.</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>మీ డేటాను ఎక్స్‌పోర్ట్ చేయండి</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>మీ మొత్తం డేటా యొక్క ఎన్‌క్రిప్ట్ చేసిన బ్యాకప్ ఫైల్ (.zubbak) సేవ్ చేయండి. పాస్‌వర్డ్‌ను జాగ్రత్తగా ఉంచండి — Tarvellon లో బ్యాకప్‌ను తిరిగి తేవడానికి అది కావాలి.</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>బ్యాకప్ సేవ్ అయింది: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>మళ్లీ ఎక్స్‌పోర్ట్ చేయి</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>బ్యాకప్ ఎక్స్‌పోర్ట్ చేయి</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>మీ ఖాతాను తొలగించండి</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>నిర్ధారించడానికి @confirmationWord టైప్ చేయండి. మీ ఖాతా, ఈ పరికరంలోని డేటా వెంటనే తొలగిపోతాయి.</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>ముందుగా మీ డేటాను ఎక్స్‌పోర్ట్ చేయండి. బ్యాకప్ సేవ్ అయిన తర్వాతే తొలగించగలరు.</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>నిర్ధారించడానికి @confirmationWord టైప్ చేయండి</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>తొలగిస్తోంది...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>నా ఖాతాను తొలగించు</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>వాలెట్‌లో బ్యాలెన్స్ తక్కువ</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>డబ్బు జోడించు</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>వాలెట్ బ్యాలెన్స్</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>వాలెట్ నిలిపివేయబడింది — సపోర్ట్‌ను సంప్రదించండి</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>చెల్లింపు పేజీని మళ్లీ తెరువు</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>చెల్లింపు లింక్ కాపీ చేయి</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>వాలెట్‌కు డబ్బు జోడించండి</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>మొత్తం (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>మీరు చెల్లించేది</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>పేమెంట్ గేట్‌వే ఛార్జీ</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>వాలెట్‌కు చేరేది</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>మీ బ్రౌజర్‌లో Razorpay సురక్షిత చెల్లింపు పేజీ తెరుచుకుంటుంది. ఏ వెబ్‌సైట్‌లోనూ సైన్-ఇన్ అవసరం లేదు. UPI, కార్డ్ లేదా నెట్ బ్యాంకింగ్‌తో చెల్లించండి; బ్యాలెన్స్ ఇక్కడ తనంతట తానే అప్‌డేట్ అవుతుంది.</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>చెల్లింపుకు వెళ్లు</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>వాలెట్ లావాదేవీలు</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>మెసేజ్ చరిత్ర</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>ఇంకా వాలెట్ లావాదేవీలు లేవు.
ప్రారంభించడానికి డబ్బు జోడించండి.</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>ఇంకా ఏ మెసేజ్ పంపలేదు.
ఒక బిల్లును తెరిచి పంపు బటన్ నొక్కండి.</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp బిల్లు, రిమైండర్ మెసేజ్‌ల కోసం ప్రీపెయిడ్ బ్యాలెన్స్</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>సర్వర్‌ను చేరుకోలేకపోయాం. మీ ఇంటర్నెట్ కనెక్షన్ చూడండి.</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>ముందుగా సెట్టింగ్‌లలో Google ఖాతాను లింక్ చేయండి.</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>వాలెట్ సేవను చేరుకోలేకపోయాం. ఇంటర్నెట్ కనెక్షన్ చూసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>ముందుగా Google తో సైన్ ఇన్ చేయండి.</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>వాలెట్ సేవ తప్పు ఆర్డర్ ఇచ్చింది. మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>ఈ బిల్లు రద్దయింది.</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>కస్టమర్‌కు ఫోన్ నంబర్ లేదు</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>కస్టమర్ ఫోన్ నంబర్ సరైనది కాదు</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>పంపే ముందు బిల్లును సేవ్ చేయండి.</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>ఈ మెసేజ్ ఇంకా పంపబడుతోంది. మళ్లీ పంపే ముందు ఒక నిమిషం తర్వాత వాలెట్ &amp; మెసేజ్‌లు చూడండి.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>మెసేజ్ పంపలేకపోయాం.</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>ఈ ఫోన్ నంబర్ WhatsApp లో లేదు.</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>ఇప్పుడు చాలా మెసేజ్‌లు వెళ్తున్నాయి. ఒక నిమిషం తర్వాత మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>ప్రస్తుతం WhatsApp ద్వారా పంపడం అందుబాటులో లేదు. తర్వాత ప్రయత్నించండి లేదా సపోర్ట్‌ను సంప్రదించండి.</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>ఆటో రిమైండర్లు: @sent పంపబడ్డాయి, @already ఈరోజు ఇప్పటికే పంపబడ్డాయి</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, ఆగింది — వాలెట్ బ్యాలెన్స్ తక్కువ</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count విఫలం</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — ఆగింది: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>ఆటో బ్యాకప్</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>డ్రైవ్</translation>
    </message>
    <message>
        <source>session</source>
        <translation>సెషన్</translation>
    </message>
    <message>
        <source>database</source>
        <translation>డేటాబేస్</translation>
    </message>
    <message>
        <source>google link</source>
        <translation>Google లింక్</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>ప్రాధాన్యతలు</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>వాలెట్ క్యాష్</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>బిల్లింగ్</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>కొనుగోళ్లు</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>జీతాలు</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>ఇంకా అందుబాటులో లేదు</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>సెట్టింగ్‌లలో ఆన్ చేయండి</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>వాలెట్ బ్యాలెన్స్ తక్కువ</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>పంపుతోంది...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>ఈ మెసేజ్‌కు @formatPaise కావాలి, కానీ మీ వాలెట్‌లో @formatPaise2 ఉంది. కొనసాగడానికి కనీసం @formatPaise3 జోడించండి.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>దయచేసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>కస్టమర్</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name కు చెల్లింపు రిమైండర్ పంపబడింది (@price ఖర్చు).</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name కు బిల్లు వివరాలు పంపబడ్డాయి (@price ఖర్చు).</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>ఈ బిల్లుకు ఈరోజు రిమైండర్ వెళ్లిపోయింది. రేపు మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>మొత్తం మీ వాలెట్‌కు తిరిగి జమ అయింది.</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>చెల్లింపు రిమైండర్ పంపు</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>ఒక్కసారికి గరిష్ఠంగా @formatPaise జోడించవచ్చు.</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>కనీసం @formatPaise నమోదు చేయండి.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>వాలెట్ స్క్రీన్‌పై &quot;చెల్లింపు లింక్ కాపీ చేయి&quot; నొక్కి, దాన్ని ఏ బ్రౌజర్‌లోనైనా తెరవండి.</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>మీ వాలెట్‌కు Rs. @value జోడించబడ్డాయి.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;చెల్లింపు లింక్ కాపీ చేయి&quot; నొక్కి, దాన్ని ఏ బ్రౌజర్‌లోనైనా తెరవండి.</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise చెల్లించడానికి దీన్ని ఏ బ్రౌజర్‌లోనైనా పేస్ట్ చేయండి.</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / మెసేజ్</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>చెల్లింపు సిద్ధమవుతోంది...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>బ్రౌజర్‌లో చెల్లింపు కోసం వేచి ఉంది...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>కనీసం @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>డబ్బు జోడించబడింది (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>మెసేజ్ పంపబడింది@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>రీఫండ్ — మెసేజ్ వెళ్లలేదు</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>సపోర్ట్ సరిచేసింది</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>బ్యాలెన్స్ @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon ఈ వెర్షన్‌లో ఇంకా బ్యాకప్ సేవ్ చేయలేరు.</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>మీ మెసేజ్ వాలెట్, అందులోని బ్యాలెన్స్</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>మీ మెసేజ్ వాలెట్ — @formatPaise బ్యాలెన్స్ పోతుంది. దీనిపై సహాయం కావాలంటే తొలగించే ముందు @email కు ఈమెయిల్ చేయండి.</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>మీ మెసేజ్ వాలెట్</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>సర్వర్‌ను చేరుకోలేకపోయాం. ఇంటర్నెట్ కనెక్షన్ చూసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>మీ ఆన్‌లైన్ ఖాతా తొలగించబడింది, కానీ ఈ కంప్యూటర్ నుండి అన్నీ తొలగించలేకపోయాం: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>మీ ఖాతా, ఈ పరికరంలోని డేటా తొలగించబడ్డాయి.</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>స్టాక్‌లో: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl"కు సరిపోయే ఐటెమ్ లేదు</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>ప్రస్తుత స్టాక్ @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>కొనుగోలు ధర / యూనిట్</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>పన్ను విధించదగిన మొత్తం</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST మొత్తం</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>తర్వాత స్టాక్</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>సప్లయర్లను ఇంపోర్ట్ చేయలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>ఐటమ్‌లను ఇంపోర్ట్ చేయలేకపోయాం: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count సప్లయర్లు ఇంపోర్ట్ అయ్యారు</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>ఇంకా స్టాక్ ఐటమ్‌లు లేవు</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>ముందుగా మీ కేటలాగ్‌లో ప్రోడక్ట్ జోడించండి, తర్వాత దాని స్టాక్‌ను ఇక్కడ నమోదు చేయండి.</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>ఏ ఐటెమ్ వచ్చింది?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>ఐటెమ్ పేరు లేదా HSN వెతకండి</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>వచ్చిన పరిమాణం</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>స్టాక్‌కు జోడించండి</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>దయచేసి వేచి ఉండండి</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>ఇంపోర్ట్ / టెంప్లేట్</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>టెంప్లేట్ డౌన్‌లోడ్ చేయండి</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel నుండి ఇంపోర్ట్ చేయండి</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>ఎక్స్‌పోర్ట్ / Excel తెరవండి</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel వర్క్‌బుక్‌లు (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>రిమైండర్‌లు పంపండి</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>రిమైండర్‌లు పంపడానికి ఇంటర్నెట్‌కు కనెక్ట్ అవ్వండి.</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>ముందుగా సెట్టింగ్‌లలో WhatsApp మెసేజ్‌లు ఆన్ చేయండి.</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>చెల్లింపు రిమైండర్‌లు పంపాలా?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>బాకీ ఉన్న @count బిల్లులకు దీనిలో రిమైండర్ వెళ్తుంది: @channels.

గరిష్ఠ ఖర్చు: వాలెట్ నుండి ₹@cost (ఈరోజు ఇప్పటికే రిమైండర్ వెళ్ళిన బిల్లులు ఉచితంగా వదిలేస్తాం).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>పంపండి</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>రిమైండర్‌లు పంపుతున్నాం...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total లో @done మెసేజ్‌లు పూర్తయ్యాయి</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent పంపాం, @already ఈరోజు ఇప్పటికే పంపినవి</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count ఇంకా పంపుతున్నాం</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count కి సరైన ఫోన్ నంబర్ లేదు</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — ఆగింది: వాలెట్ బ్యాలెన్స్ తక్కువ</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>రిమైండర్‌లు ఆగాయి: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 పార్టీ</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 ఐటమ్</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count ఐటమ్‌లు</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>సంవత్సరం ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>కస్టమైజ్ చేయండి</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>ఇన్వాయిస్ జాబితాను కస్టమైజ్ చేయండి</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>చిన్న వరుసలు</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>ఒక స్క్రీన్‌పై సుమారు 5–8 ఇన్వాయిస్‌లు</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>పన్ను వివరాలు చూపించు</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>పన్ను విధించదగిన విలువ మరియు GST మొత్తం</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>చెల్లింపు వివరాలు చూపించు</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>చెల్లించిన మొత్తం మరియు బాకీ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>పూర్తయింది</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive సిద్ధం</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive కనెక్ట్ అయింది</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive కనెక్ట్ కాలేదు</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>ఆటోమేటిక్ ఎన్‌క్రిప్టెడ్ బ్యాకప్ కోసం Google Drive కనెక్ట్ చేయండి</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  చివరిది: @last  తదుపరి: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>పాత బ్యాకప్‌లను Google Drive నుండి తీసివేయలేకపోయాం.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ఆఫ్</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB తెరిచి ఉన్నప్పుడు @autoBackupFrequency నడుస్తుంది</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>ఆటోమేటిక్ బ్యాకప్ @autoBackupFrequency జరుగుతుంది</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>ఆన్‌లైన్ బ్యాకప్, WhatsApp మెసేజ్‌ల కోసం మీ Google ఖాతాను లింక్ చేయండి</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email తో లింక్ అయింది — మార్చడానికి ట్యాప్ చేయండి</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency ఎన్‌క్రిప్టెడ్ బ్యాకప్ సిద్ధం.</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>ఆటోమేటిక్ బ్యాకప్ కోసం బ్యాకప్ పాస్‌వర్డ్ సెట్ చేయండి.</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google ఖాతా వివరాలు ఈ డివైస్ నుండి తీసివేయబడ్డాయి.</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>ఎన్‌క్రిప్టెడ్ బ్యాకప్ Google Drive కు అప్‌లోడ్ అయింది.</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>ఒక Google Drive బ్యాకప్ ఇప్పటికే నడుస్తోంది.</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>మీ Google Drive లో బ్యాకప్ ఫైల్‌లు ఏవీ దొరకలేదు.</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>బ్యాకప్ @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type బ్యాకప్ - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>యాప్ నడుస్తున్నప్పుడు ZUB @frequencyLabel Google Drive కు బ్యాకప్ చేస్తుంది.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>ఆటోమేటిక్ Google Drive బ్యాకప్‌లు ఆఫ్ అయ్యాయి.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>ఆటోమేటిక్ Google Drive బ్యాకప్ ఇప్పుడు @frequency జరుగుతుంది.</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>ఇకపై Google Drive బ్యాకప్‌లు కొత్త పాస్‌వర్డ్‌తో జరుగుతాయి.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>రోజూ</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>సెట్ చేయలేదు</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive బ్యాకప్ అప్‌లోడ్ అవుతోంది...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>రోజువారీ Google Drive బ్యాకప్ నడుస్తోంది...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>వారపు Google Drive బ్యాకప్ నడుస్తోంది...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>నెలవారీ Google Drive బ్యాకప్ నడుస్తోంది...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>రోజువారీ Google Drive బ్యాకప్ పూర్తయింది.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>వారపు Google Drive బ్యాకప్ పూర్తయింది.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>నెలవారీ Google Drive బ్యాకప్ పూర్తయింది.</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive బ్యాకప్ పూర్తయింది.</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>రోజువారీ Google Drive బ్యాకప్ విఫలమైంది.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>వారపు Google Drive బ్యాకప్ విఫలమైంది.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>నెలవారీ Google Drive బ్యాకప్ విఫలమైంది.</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive బ్యాకప్ విఫలమైంది.</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive బ్యాకప్</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>ఆటో బ్యాకప్</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>బ్యాకప్ ఎంత తరచుగా</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>బ్యాకప్ ఎంత తరచుగా</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google ఖాతాను తీసివేయండి</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google ఖాతాను కనెక్ట్ చేయండి</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>సేవ్ చేసిన Drive వివరాలను ఈ డివైస్ నుండి తీసివేయండి</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>దాచిన యాప్ బ్యాకప్‌ల కోసం Google Drive లో సైన్ ఇన్ చేయండి</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>ఇప్పుడే బ్యాకప్</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>ఎన్‌క్రిప్టెడ్ బ్యాకప్‌ను నేరుగా Google Drive కు అప్‌లోడ్ చేయండి</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive నుండి రీస్టోర్</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>దాచిన Drive బ్యాకప్‌ను డౌన్‌లోడ్ చేసి రీస్టోర్ చేయండి</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>బ్యాకప్ పాస్‌వర్డ్ మార్చండి</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>తదుపరి Drive బ్యాకప్‌లకు కొత్త పాస్‌వర్డ్ వాడండి</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>రీస్టోర్ చేయడానికి బ్యాకప్ ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google ఖాతా</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>ఇది సేవ్ చేసిన Google వివరాలను, Drive బ్యాకప్ పాస్‌వర్డ్‌ను ఈ డివైస్ నుండి తీసివేస్తుంది. Google Drive లో ఉన్న బ్యాకప్‌లు తొలగించబడవు.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>తీసివేయండి</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google ఖాతా మార్చాలా?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>ఇది ఈ డివైస్‌ను లింక్ చేసిన Google ఖాతా నుండి సైన్ అవుట్ చేస్తుంది. మెసేజ్ వాలెట్ Google ఖాతాకు చెందినది, కాబట్టి వేరే ఖాతా లింక్ చేస్తే ఆ ఖాతా వాలెట్ వస్తుంది. ఈ డివైస్‌లోని ZUB డేటా మారదు.</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>ఖాతా మార్చండి</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive బ్యాకప్ పాస్‌వర్డ్ సెట్ చేయండి</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive బ్యాకప్ పాస్‌వర్డ్ మార్చండి</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive బ్యాకప్‌లకు ఒక పాస్‌వర్డ్ పెట్టండి. దాన్ని జాగ్రత్తగా ఉంచండి, బ్యాకప్ రీస్టోర్ చేయడానికి అదే కావాలి.</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>కొత్త Google Drive బ్యాకప్‌లు ఈ పాస్‌వర్డ్‌తో జరుగుతాయి. పాత బ్యాకప్‌లకు అవి చేసినప్పటి పాస్‌వర్డే కావాలి.</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>మెసేజింగ్ సేవలు</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>మీ వాలెట్‌కు కనెక్ట్ అవుతోంది... (ఒకసారి ఇంటర్నెట్ అవసరం)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>మీ వాలెట్ బ్యాలెన్స్ లోడ్ కాలేదు.</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>బ్యాలెన్స్: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>సర్వర్ నుండి రిఫ్రెష్ కాలేదు. @date న సేవ్ చేసిన వివరాలు చూపిస్తున్నాం.</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel మెసేజ్‌లు</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>ఇన్వాయిస్ వివరాలు, బకాయి అలర్ట్‌లు పంపండి — ఒక్కో మెసేజ్‌కు @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>అందుబాటు తనిఖీ కాలేదు — పైన మళ్లీ ప్రయత్నించండి నొక్కండి</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>త్వరలో వస్తోంది — ఈ సేవ ఇంకా అందుబాటులో లేదు</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>మీ వాలెట్ బ్యాలెన్స్ ₹0. మెసేజ్‌లు పంపడానికి వాలెట్‌లో కనీసం @minLabel జోడించండి. సేవ ఆన్‌లోనే ఉంటుంది, కానీ వాలెట్‌లో తగినంత బ్యాలెన్స్ ఉన్నప్పుడే మెసేజ్‌లు వెళ్తాయి.</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel జోడించండి</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>మీ ఇంటర్నెట్ కనెక్షన్ చూసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>వాలెట్ తెరవండి</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>రోజువారీ ఆటోమేటిక్ బకాయి అలర్ట్‌లు</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>యాప్ నడుస్తున్నప్పుడు, బకాయి ఉన్న కస్టమర్లకు రోజుకు ఒక WhatsApp రిమైండర్ వెళ్తుంది. ఒక్కో మెసేజ్ ఛార్జీ వాలెట్ నుండి తీసుకుంటారు.</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CAకి పంపండి</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>పంపుతోంది…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>మీ CAకి పంపారు</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>లింక్ కాపీ చేయండి</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA ఈమెయిల్ చిరునామా</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>మీ CA ఈమెయిల్ చిరునామా ఇవ్వండి.</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>ఇన్వాయిస్ ఫైల్ తయారు కాలేదు.</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Driveలో సైన్ ఇన్ అవసరం. ఒక బ్రౌజర్ విండో తెరుచుకుని ఉంటుంది — సైన్ ఇన్ పూర్తి చేసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Driveకి అప్‌లోడ్ కాలేదు. ఇంటర్నెట్ కనెక్షన్ చూసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count ఇన్వాయిస్‌లు · అందుబాటులో ఉన్న అన్ని ఇన్వాయిస్‌లు</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count ఇన్వాయిస్‌లు · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount ఇన్వాయిస్‌లు మీ Google Driveలో &quot;@fileName&quot;కి ఎక్స్‌పోర్ట్ అయ్యి @caEmailతో షేర్ అయ్యాయి. వారికి లింక్ ఈమెయిల్ చేశారు.</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>పూర్తి ఇన్వాయిస్ సారాంశం, GST ఐటమ్ వివరాలు మీ సొంత Google Driveలో ఒక Excel ఫైల్‌గా వెళ్లి మీ CAతో ప్రైవేట్‌గా షేర్ అవుతాయి — వారికి మాత్రమే యాక్సెస్, Google వారికి లింక్ ఈమెయిల్ చేస్తుంది.</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>మీ డేటాను ఎక్స్‌పోర్ట్ చేయండి, ఆపై మీ ఖాతాను, ఈ పరికరంలోని డేటాను శాశ్వతంగా తొలగించండి</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count కస్టమర్లు ఇంపోర్ట్ అయ్యారు</translation>
    </message>
</context>
</TS>
