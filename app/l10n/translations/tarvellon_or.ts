<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="or_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  ବ୍ୟବସାୟ ହେଲା ସହଜ</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>ୱାଲେଟ୍ ଓ ମେସେଜ୍</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ବନ୍ଦ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ଭାଷା</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ନେଭିଗେସନ୍</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>ସାଇନ୍ ଆଉଟ୍</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>ସାଇଡବାର୍ ଖୋଲନ୍ତୁ</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>ସାଇଡବାର୍ ଛୋଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ପଛକୁ</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>ନେଭିଗେସନ୍ ମେନୁ ଖୋଲନ୍ତୁ</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>ସାଇନ୍ ଆଉଟ୍ କରିବେ?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>ଏହା ଏହି ଡିଭାଇସକୁ ଆପଣଙ୍କ Google ଆକାଉଣ୍ଟରୁ ସାଇନ୍ ଆଉଟ୍ କରିବ। ଆପଣଙ୍କ ବ୍ୟବସାୟ ଡାଟା ଏହି ଡିଭାଇସରେ ରହିବ।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ବାତିଲ୍</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>ଅଧିକ ବିକଳ୍ପ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>ଅଧିକ</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>ବିକ୍ରି</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>ଏଷ୍ଟିମେଟ୍</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>କ୍ରେଡିଟ୍ ନୋଟ୍</translation>
    </message>
    <message>
        <source>Debit Notes</source>
        <translation>ଡେବିଟ୍ ନୋଟ୍</translation>
    </message>
    <message>
        <source>Pro-forma Invoices</source>
        <translation>ପ୍ରୋ-ଫର୍ମା ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>ଡେଲିଭରି ଚାଲାନ୍</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>ବିକ୍ରି ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>ଇମ୍ପୋର୍ଟ ହୋଇଥିବା ସେଲ୍ସ ଅର୍ଡର</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>ଇନଭଏସ୍ PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ଏକ୍ସପୋର୍ଟ</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>ଗ୍ରାହକ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>ପ୍ରଡକ୍ଟ</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>ସପ୍ଲାୟର୍</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>କ୍ରୟ ଅର୍ଡର</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>ଖର୍ଚ୍ଚ</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>ଦରମା</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>ଲାଭ ଓ କ୍ଷତି</translation>
    </message>
    <message>
        <source>GST Reports</source>
        <translation>GST ରିପୋର୍ଟ</translation>
    </message>
    <message>
        <source>Payment Ledger</source>
        <translation>ପେମେଣ୍ଟ ଖାତା</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>ଅଡିଟ୍ ଲଗ୍</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ସେଟିଂସ୍</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>ଟେମ୍ପଲେଟ୍</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>ବଢୁଥିବା ବ୍ୟବସାୟ ପାଇଁ ତିଆରି</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>ଆପଣଙ୍କ ବ୍ୟବସାୟ ଚଳାଇବାର
ସହଜ ଉପାୟ।</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>ବିକ୍ରି, ଷ୍ଟକ୍, ପେମେଣ୍ଟ ଓ ରିପୋର୍ଟ ଗୋଟିଏ ଜାଗାରେ — ଯାହାଫଳରେ ଆପଣ ଗ୍ରାହକଙ୍କ ଉପରେ ଧ୍ୟାନ ଦେଇପାରିବେ।</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>ଷ୍ଟକ୍</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>ନଗଦ ପ୍ରବାହ</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>ଆପଣଙ୍କ ୱର୍କସ୍ପେସ୍ ଖୋଲୁଛି</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>ଆପଣଙ୍କ ବ୍ୟବସାୟ ଡାଟା ଏହି ଡିଭାଇସରେ ରହେ।</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>ବ୍ୟବସାୟ ପ୍ରୋଫାଇଲ୍</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>ସ୍ୱାଗତ! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>ଆପଣଙ୍କ ବ୍ୟବସାୟ</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>କେବଳ ଦୁଇଟି ସହଜ ପାଦ, ତା&apos;ପରେ ଆପଣ ପ୍ରଥମ ଇନଭଏସ୍ ତିଆରି କରିପାରିବେ।</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>ଏହି ବିବରଣୀ ଆପଣଙ୍କ ପ୍ରତ୍ୟେକ ଇନଭଏସରେ ଛପାହେବ।</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>ବ୍ୟବସାୟ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>ନାମ, GSTIN, ଠିକଣା</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>ପେମେଣ୍ଟ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI ଓ ବ୍ୟାଙ୍କ · ଇଚ୍ଛାଧୀନ</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>ଏହି କମ୍ପ୍ୟୁଟରରେ ସେଭ୍ ହୋଇଛି। ସେଟିଂସରେ ଯେକୌଣସି ସମୟରେ ବଦଳାଇପାରିବେ।</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>ପାଦ @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>ଆପଣଙ୍କ ବ୍ୟବସାୟ ବିଷୟରେ କୁହନ୍ତୁ</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>ଗ୍ରାହକ ଆପଣଙ୍କୁ କିପରି ପଇସା ଦିଅନ୍ତି?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>ଏହା ଆପଣଙ୍କ ଇନଭଏସର ଉପରେ ଦେଖାଯିବ।</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>ଇଚ୍ଛାଧୀନ। ଇନଭଏସରେ ଛପାଯାଏ ଯାହାଫଳରେ ଗ୍ରାହକ ସହଜରେ ପଇସା ଦେଇପାରିବେ। ପରେ ଯୋଡିବାକୁ ଖାଲି ରଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>ବ୍ୟବସାୟର ନାମ</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>ଯେପରି ଶର୍ମା ଟ୍ରେଡର୍ସ</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (ଇଚ୍ଛାଧୀନ)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST ରେଜିଷ୍ଟର୍ଡ ନ ହେଲେ ଖାଲି ରଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ଫୋନ୍</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ଇମେଲ୍</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ଠିକଣା</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>ଦୋକାନ / ବିଲ୍ଡିଂ, ରାସ୍ତା, ଅଞ୍ଚଳ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>ସହର</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>ପିନକୋଡ୍</translation>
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
        <translation>ଯେପରି </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>ବ୍ୟାଙ୍କ ଆକାଉଣ୍ଟ</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>ବ୍ୟାଙ୍କର ନାମ</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>ଆକାଉଣ୍ଟ ନମ୍ବର</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC କୋଡ୍</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>ଶାଖା</translation>
    </message>
    <message>
        <source>State</source>
        <translation>ରାଜ୍ୟ</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>ଆପଣଙ୍କ ରାଜ୍ୟ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>ଆପଣଙ୍କ GSTIN ରୁ ଭରାଗଲା</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ଆଗକୁ ବଢନ୍ତୁ</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>ସେଟଅପ୍ ଶେଷ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>ପରିବର୍ତ୍ତନ ସେଭ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>ଇନଭଏସ୍ ପ୍ରିଭ୍ୟୁ: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF ସେଭ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ଫାଇଲ୍ (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF ପୃଷ୍ଠା</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>ପୃଷ୍ଠା @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF ପ୍ରସ୍ତୁତ ହେଉଛି…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF ତିଆରି ହୋଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count ପୃଷ୍ଠା</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>କାଗଜ</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>ପୃଷ୍ଠା ଆକାର</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ଆଡ଼ୁଆ (ଲ୍ୟାଣ୍ଡସ୍କେପ୍)</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>ଏପରି ସେଭ୍ କରନ୍ତୁ…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ପ୍ରିଣ୍ଟ</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>ନୂଆ ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>ଇନଭଏସ୍ ତାରିଖ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>ଇନଭଏସ୍ ଯାଞ୍ଚ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>ଆଇଟମ୍</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>ପରିମାଣ</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>ଦର</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ମୋଟ</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>ସର୍ବମୋଟ</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>ପେମେଣ୍ଟ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>ମିଳିଥିବା ରାଶି</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>ମାଧ୍ୟମ</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>ଷ୍ଟକ୍ ଅପଡେଟ୍ କରନ୍ତୁ ଓ PDF ତିଆରି କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>ନିଶ୍ଚିତ କରି ସେଭ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>ଗ୍ରାହକ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>ନାମ, ଫୋନ୍ ବା ଠିକଣାରେ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>କୌଣସି ଗ୍ରାହକ ମିଳିଲେ ନାହିଁ</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>ଗ୍ରାହକ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>ନୂଆ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>ବିଲ୍ କାହାକୁ</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>ଆଇଟମ୍ ଯୋଡିବା ପୂର୍ବରୁ ଗ୍ରାହକ ବାଛନ୍ତୁ, ଯାହାଫଳରେ ଠିକ୍ ରାଜ୍ୟ ଅନୁସାରେ ଟ୍ୟାକ୍ସ ଲାଗିବ।</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ଗ୍ରାହକ</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>ଯୋଗାଣ ସ୍ଥାନ</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>ନାମ ବା GSTIN ରେ ଗ୍ରାହକ ଖୋଜନ୍ତୁ</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>ପରିମାଣ ଓ ଦାମ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>ଆଇଟମ୍ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>କରଯୋଗ୍ୟ</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ଆଇଟମ୍ ଯୋଡାଯାଇନାହିଁ</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>ବିଲ୍ କାହାକୁ</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>ଆଇଟମ୍ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>ଯାଞ୍ଚ</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>ଆଇଟମ୍ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>ସେଭ୍ କରିବା ପୂର୍ବରୁ ଟ୍ୟାକ୍ସ, ମୋଟ ଓ ପେମେଣ୍ଟ ଯାଞ୍ଚ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>ସର୍ବମୋଟ</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>ଇନଭଏସ୍ ତାରିଖ</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>ଇନଭଏସ୍ ପ୍ରିଭ୍ୟୁ</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>ଇନଭଏସ୍ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>ସେଭ୍ କଲେ ଷ୍ଟକ୍ ଅପଡେଟ୍ ହେବ ଓ ଇନଭଏସ୍ ପ୍ରିଭ୍ୟୁ ଖୋଲିବ।</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>ଆଇଟମ୍ ଖୋଜନ୍ତୁ, ପରିମାଣ ଓ GST ସହ ଦାମ ନିଶ୍ଚିତ କରନ୍ତୁ, ତା&apos;ପରେ ଇନଭଏସରେ ଯୋଡନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>ପ୍ରଡକ୍ଟ ବା ସେବା</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>ପରିମାଣ</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>ବିକ୍ରି ଦାମ (GST ସହ)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>ବିକ୍ରି ଦାମ</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>ଦାମ GST ସହ</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>ଦାମ</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>ଟ୍ୟାକ୍ସ ସହ ପ୍ରତି ୟୁନିଟ ଦାମ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>ପ୍ରତି ୟୁନିଟ ଦାମ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>ପ୍ରତି ୟୁନିଟ, ଟ୍ୟାକ୍ସ ସହ</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>ପ୍ରତି ୟୁନିଟ</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>ରାଶିରେ GST ସାମିଲ ଥିବା ଦରକାର</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST ସହ</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>ଲାଇନ୍ ଆଇଟମ୍ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>ଲାଇନ୍ ମୋଟ</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>କରଯୋଗ୍ୟ: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>ମୋଟ: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>ଆଇଟମ୍ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>ଆଇଟମ୍ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>କୌଣସି ଆଇଟମ୍ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>ଲାଇନ୍ ଆଇଟମ୍ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>ପ୍ରତି ୟୁନିଟ ଦାମ (GST ସହ)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>ପ୍ରତି ୟୁନିଟ ଦାମ</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>ଲାଇନର ନୂଆ ମୋଟ</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>ଆଇଟମ୍ ଅପଡେଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>ଆଗ ମାସ</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>ପର ମାସ</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>କୌଣସି ତାରିଖ ବଛାଯାଇନାହିଁ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ଠିକ୍ ଅଛି</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>ପେମେଣ୍ଟ ନିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>ବାକି ରାଶି</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>ଦେୟ ରାଶି</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>ପେମେଣ୍ଟ ମାଧ୍ୟମ</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>ରେଫରେନ୍ସ (ଇଚ୍ଛାଧୀନ)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>ଯେପରି UPI ID, ଚେକ୍ ନଂ.</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>ଏହି ପେମେଣ୍ଟ ପରେ ଇନଭଏସ୍ &apos;ପରିଶୋଧିତ&apos; ହେବ।</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>ଗ୍ରାହକ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>ଗ୍ରାହକ / କମ୍ପାନୀ ନାମ</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (ଇଚ୍ଛାଧୀନ)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>ବିଲିଂ ରାଜ୍ୟ</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>ରାଜ୍ୟ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>ବିଲିଂ ଠିକଣା</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 ଅଙ୍କ, କେବଳ ସଂଖ୍ୟା</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>ଅପଡେଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>ବିଲ୍ ଅଫ୍ ସପ୍ଲାଇ</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>ଟ୍ୟାକ୍ସ ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>ଏଷ୍ଟିମେଟ୍</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>ପ୍ରୋଫର୍ମା ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>ଡେଲିଭରି ଚାଲାନ୍</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>କ୍ରେଡିଟ୍ ନୋଟ୍</translation>
    </message>
    <message>
        <source>Debit Note</source>
        <translation>ଡେବିଟ୍ ନୋଟ୍</translation>
    </message>
    <message>
        <source>Please select a customer first.</source>
        <translation>ଦୟାକରି ପ୍ରଥମେ ଗ୍ରାହକ ବାଛନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>ପରିମାଣ ଶୂନରୁ ଅଧିକ ହେବା ଦରକାର।</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>ପରିମାଣ ଓ ଦାମ ଶୂନରୁ ଅଧିକ ହେବା ଦରକାର।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName ପାଇଁ କେବଳ @currentStock @unitOfMeasure ଉପଲବ୍ଧ। ଇନଭଏସରେ ପୂର୍ବରୁ @value @unitOfMeasure2 ଅଛି।</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName ର ପରିମାଣ ପୂର୍ବ ଲାଇନରେ ଯୋଡାଗଲା।</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>ମୂଳ ଆଇଟମ୍ ମିଳିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName ପାଇଁ କେବଳ @currentStock @unitOfMeasure ଉପଲବ୍ଧ।</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>ଦୟାକରି ଇନଭଏସ୍ ଲୋଡ୍ ହେବା ପର୍ଯ୍ୟନ୍ତ ଅପେକ୍ଷା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>ଦୟାକରି ଚାଲିଥିବା ସେଭ୍ ଶେଷ ହେବା ପର୍ଯ୍ୟନ୍ତ ଅପେକ୍ଷା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>ଇନଭଏସ୍ @invoiceNumber ସେଭ୍ ହେଲା, କିନ୍ତୁ ତାଲିକା ରିଫ୍ରେସ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber ସେଭ୍ ହେଲା, କିନ୍ତୁ ତାଲିକା ରିଫ୍ରେସ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>ଖାଲି ବା ଗ୍ରାହକ ବିନା ଇନଭଏସ୍ ସେଭ୍ ହୋଇପାରିବ ନାହିଁ</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>ଦୟାକରି ଠିକ୍ ରାଶି ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>ଇନଭଏସ୍ ସେଭ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>ଇନଭଏସ୍ @invoiceNumber ସେଭ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>ଖାଲି ବା ଗ୍ରାହକ ବିନା ଡକ୍ୟୁମେଣ୍ଟ ସେଭ୍ ହୋଇପାରିବ ନାହିଁ</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>ଡକ୍ୟୁମେଣ୍ଟ ସେଭ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber ସେଭ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>ଇନଭଏସ୍ ଅପଡେଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>ଇନଭଏସ୍ @invoiceNumber ଅପଡେଟ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>କେବଳ ଏଷ୍ଟିମେଟ୍, ପ୍ରୋଫର୍ମା ଇନଭଏସ୍ ଓ ଡେଲିଭରି ଚାଲାନ୍ ବଦଳାଯାଇପାରିବ</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>ଏହି ଡକ୍ୟୁମେଣ୍ଟ ପୂର୍ବରୁ ବଦଳାଯାଇଛି</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>ଏହି ଡକ୍ୟୁମେଣ୍ଟର ଗ୍ରାହକ ମିଳିଲେ ନାହିଁ</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>ରୂପାନ୍ତର ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>ଗ୍ରାହକ ବା କମ୍ପାନୀ ପ୍ରୋଫାଇଲ୍ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>ଇନଭଏସର କପି ତିଆରି ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber ଭାବେ କପି ତିଆରି ହେଲା</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>ଇନଭଏସ୍ ବାତିଲ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>କୌଣସି ସକ୍ରିୟ କମ୍ପାନୀ ପ୍ରୋଫାଇଲ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>ଇମ୍ପୋର୍ଟ ହୋଇଥିବା ଅର୍ଡରରେ କୌଣସି ଆଇଟମ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>ଇମ୍ପୋର୍ଟ ହୋଇଥିବା ଅର୍ଡରରୁ ଇନଭଏସ୍ ତିଆରି ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>ଇମ୍ପୋର୍ଟ ହୋଇଥିବା ଅର୍ଡରରୁ ଇନଭଏସ୍ @docNumber ତିଆରି ହେଲା</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>କମ୍ପ୍ଲାଏନ୍ସ ବିବରଣୀ ଅପଡେଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>କମ୍ପ୍ଲାଏନ୍ସ ବିବରଣୀ ଅପଡେଟ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>ଇନଭଏସ୍ ଡିଲିଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>ତାଲିକା ରିଫ୍ରେସ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>ଇନଭଏସ୍ @invoiceNumber ଡିଲିଟ୍ ହେଲା ଓ ଷ୍ଟକ୍ ଫେରିଲା</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>ପେମେଣ୍ଟ ଲେଖାଯାଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>ପେମେଣ୍ଟ ଲେଖାଗଲା, କିନ୍ତୁ ତାଲିକା ରିଫ୍ରେସ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount ପେମେଣ୍ଟ ଲେଖାଗଲା</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>ଖୋଲା ଇନଭଏସରେ କିଛି ବାକି ନାହିଁ</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>ଗ୍ରାହକଙ୍କ ପେମେଣ୍ଟ ଲେଖାଯାଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>ଗ୍ରାହକ ସେଭ୍ ହୋଇପାରିଲେ ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>ଆଇଟମ୍ ସେଭ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>ଗ୍ରାହକ ଯୋଡାଗଲେ</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>ଗ୍ରାହକ ଅପଡେଟ୍ ହେଲେ</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>ଏହି ଗ୍ରାହକଙ୍କର @count ଟି ଇନଭଏସ୍ ଅଛି। ପ୍ରଥମେ ଇନଭଏସ୍ ଡିଲିଟ୍ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>ଗ୍ରାହକ ହଟାଗଲେ</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>ଆଇଟମ୍ ଯୋଡାଗଲା</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>ଆଇଟମ୍ ଅପଡେଟ୍ ହେଲା</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>ଏହି ଆଇଟମ୍ @count ଟି ଇନଭଏସ୍ ଲାଇନରେ ଅଛି। ପ୍ରଥମେ ଇନଭଏସରୁ ହଟାନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>ଆଇଟମ୍ ହଟାଗଲା</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName ର ଷ୍ଟକ୍ ଏବେ @newStock</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName ଆବଶ୍ୟକ</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>ରାଜ୍ୟ ଆବଶ୍ୟକ</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>ଠିକ୍ GST ରାଜ୍ୟ କୋଡ୍ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>ଠିକ୍ 15 ଅକ୍ଷରର GSTIN ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN ରେ ରାଜ୍ୟ କୋଡ୍ ଭୁଲ</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN ର ରାଜ୍ୟ କୋଡ୍ ବିଲିଂ ରାଜ୍ୟ ସହ ମେଳ ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>ଠିକ୍ 10 ଅଙ୍କର ଭାରତୀୟ ମୋବାଇଲ୍ ନମ୍ବର ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>ଠିକ୍ 6 ଅଙ୍କର ପିନକୋଡ୍ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>ଠିକ୍ ଇମେଲ୍ ଠିକଣା ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 ବା 8 ଅଙ୍କର ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>ଠିକ୍ UPI ID ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>ଠିକ୍ IFSC କୋଡ୍ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName ଠିକ୍ ପ୍ରତିଶତ ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 ରୁ 100 ମଧ୍ୟରେ ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName ଠିକ୍ ସଂଖ୍ୟା ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName ଋଣାତ୍ମକ ହୋଇପାରିବ ନାହିଁ</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName ଶୂନରୁ ଅଧିକ ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ହୋମ୍</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>ଆଜିର ଝଲକ</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>ବିଲ୍</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>ଇନଭଏସ୍, ଏଷ୍ଟିମେଟ୍, ଚାଲାନ୍</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>କାହା ପାଖରେ କେତେ ବାକି</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>ଆଇଟମ୍ ଓ ଷ୍ଟକ୍</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>ପ୍ରଡକ୍ଟ, ଦାମ, ଷ୍ଟକ୍</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>କ୍ରୟ</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>ସପ୍ଲାୟର୍ ଓ ସେମାନଙ୍କ ବିଲ୍</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>ଖର୍ଚ୍ଚ ଓ ଦରମା</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>ଦୋକାନ ଖର୍ଚ୍ଚ ଓ କର୍ମଚାରୀ ଦରମା</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>ରିପୋର୍ଟ</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, ଲାଭ, ପେମେଣ୍ଟ</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>ମେସେଜ୍</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp ରିମାଇଣ୍ଡର୍, ୱାଲେଟ୍</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>ବ୍ୟବସାୟ, ଟେମ୍ପଲେଟ୍, ବ୍ୟାକଅପ୍</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>ମୋ ବ୍ୟବସାୟ</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST ସେଟ୍ ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST ରେଜିଷ୍ଟର୍ଡ ନୁହେଁ</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>ସାଇନ୍ ଆଉଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>କିଛି ଡାଟା ଲୋଡ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>ୱର୍କସ୍ପେସ୍ ଲୋଡ୍ ହେଉଛି...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>ଆପଣଙ୍କ ୱର୍କସ୍ପେସ୍ ଖୋଲିପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label ଆବଶ୍ୟକ</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>ଠିକ୍ ଇମେଲ୍ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>ପିନକୋଡ୍ 6 ଅଙ୍କର ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID ଏପରି ହୁଏ: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 ଅକ୍ଷରର ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>ବ୍ୟବସାୟର ନାମ ଓ ରାଜ୍ୟ ଆବଶ୍ୟକ।</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>ସବୁ ପ୍ରସ୍ତୁତ!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>ପ୍ରୋଫାଇଲ୍ ସେଭ୍ ହେଲା।</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF ଖୋଲିପାରିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>ପ୍ରିଣ୍ଟ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF ସେଭ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>ସେଭ୍ କରିବାକୁ କିଛି ନାହିଁ</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>କୌଣସି ଫାଇଲ୍ ବଛାଯାଇନାହିଁ</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF ଏଠାରେ ସେଭ୍ ହେଲା: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>ଫୋନ୍ ଦିଆଯାଇନାହିଁ</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>ଠିକଣା ଦିଆଯାଇନାହିଁ</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>ଅଣରେଜିଷ୍ଟର୍ଡ • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>ପରିମାଣ: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>ମୋଟ: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>କରଯୋଗ୍ୟ: ₹@taxableValue</translation>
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
        <translation>ଡ୍ରାଫ୍ଟ @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>ଗ୍ରାହକ ବଛାଗଲେ</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>କୌଣସି ଗ୍ରାହକ ନାହିଁ</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>ଆଗକୁ ବଢିବାକୁ ଗ୍ରାହକ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>ଗ୍ରାହକ ବାଛନ୍ତୁ ଓ ଆଇଟମ୍ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>ଅତି କମରେ ଗୋଟିଏ ଆଇଟମ୍ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>ଗ୍ରାହକ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>ରାଜ୍ୟ ଭିତରେ କାରବାର</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>ଆନ୍ତଃରାଜ୍ୟ କାରବାର</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>ଆପଣଙ୍କ ବ୍ୟବସାୟର GSTIN ନାହିଁ, ତେଣୁ ଏହି ବିଲରେ GST ଯୋଡାଯିବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>ଏହି ଇନଭଏସରେ CGST ଓ SGST ଲାଗିବ।</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>ଏହି ଇନଭଏସରେ IGST ଲାଗିବ।</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST ନାହିଁ</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>ଅଣରେଜିଷ୍ଟର୍ଡ</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN ର ରାଜ୍ୟ କୋଡ୍ (@gstin) ବିଲିଂ ରାଜ୍ୟ (@billingStateCode) ସହ ମେଳ ଖାଉନାହିଁ। ଦୟାକରି ଯୋଗାଣ ସ୍ଥାନ ଯାଞ୍ଚ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>ଉପମୋଟ</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>ଉପମୋଟ (କରଯୋଗ୍ୟ)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>ମୋଟ CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>ମୋଟ SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>ମୋଟ IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>ମୋଟ CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>ରାଉଣ୍ଡ ଅଫ୍</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber ରେ @invoiceItems ଟି ଆଇଟମ୍</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber ରେ @invoiceItems ଟି ଆଇଟମ୍</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>ଗ୍ରାହକ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>ଲାଇନ୍ ଆଇଟମ୍ ଯୋଡାଗଲା</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST ସହ | @gstRate% GST | ଷ୍ଟକ୍ @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | ଷ୍ଟକ୍ @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>ଆଇଟମ୍ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST ସହ</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>ଏହି ଆଇଟମର କେବଳ @currentStock @unitOfMeasure ଉପଲବ୍ଧ।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>କେବଳ @currentStock @unitOfMeasure ଉପଲବ୍ଧ</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>ପ୍ରଯୁଜ୍ୟ ନୁହେଁ</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>ଇନଭଏସ୍ ନଂ.</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>ଇନଭଏସ୍ ତାରିଖ</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>ଯୋଗାଣ ସ୍ଥାନ</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ଜାନୁଆରୀ</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ଫେବୃଆରୀ</translation>
    </message>
    <message>
        <source>March</source>
        <translation>ମାର୍ଚ୍ଚ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ଅପ୍ରେଲ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>ମେ</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ଜୁନ୍</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ଜୁଲାଇ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ଅଗଷ୍ଟ</translation>
    </message>
    <message>
        <source>September</source>
        <translation>ସେପ୍ଟେମ୍ବର</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ଅକ୍ଟୋବର</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ନଭେମ୍ବର</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ଡିସେମ୍ବର</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>ପୂରା ରାଶି</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>ଅଧା</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>ପେମେଣ୍ଟ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>ବ୍ୟାଙ୍କ ଟ୍ରାନ୍ସଫର୍</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>ନଗଦ</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>କ୍ରେଡିଟ୍ କାର୍ଡ</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>ଚେକ୍</translation>
    </message>
    <message>
        <source>Amount exceeds balance due</source>
        <translation>ରାଶି ବାକିଠାରୁ ଅଧିକ</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>ଗ୍ରାହକଙ୍କ ନାମ</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>ସମାନ ନାମ ଓ ଫୋନ୍ ଥିବା ଗ୍ରାହକ ପୂର୍ବରୁ ଅଛନ୍ତି।</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>ଆପର ଭାଷା: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>ଆପର ଭାଷା: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>ଅପଡେଟ୍ ଉପଲବ୍ଧ</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>ନୂଆ କ’ଣ</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ପରେ</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>ନିଜେ ଡାଉନଲୋଡ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>ଅପଡେଟ୍ ଇନଷ୍ଟଲ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>ଆପଣ ପୂର୍ବରୁ ନୂଆ ସଂସ୍କରଣରେ ଅଛନ୍ତି।</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>ଅପଡେଟ୍ ଡାଉନଲୋଡ୍ ହୋଇପାରିଲା ନାହିଁ। ଦୟାକରି ନିଜେ ଡାଉନଲୋଡ୍ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>ସାଇନ୍-ଇନ୍ ସମ୍ପୂର୍ଣ୍ଣ ହେଲା ନାହିଁ। ଇଣ୍ଟରନେଟ୍ ସଂଯୋଗ ଯାଞ୍ଚ କରି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>ସାଇନ୍ ଇନ୍ ହେଲା, କିନ୍ତୁ ୱର୍କସ୍ପେସ୍ ଖୋଲିପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>ଏହି ଡାଟା ଫାଇଲ ସହିତ Tarvellon ପୂର୍ବରୁ ଖୋଲା ଅଛି।</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>ଏହି ଡାଟା ଫାଇଲ Tarvellon ର ନୂଆ ସଂସ୍କରଣରେ ତିଆରି (ସ୍କିମା @version)। ଦୟାକରି Tarvellon ଅପଡେଟ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>ଡାଟା ଫାଇଲ @path ଖରାପ ହୋଇଯାଇଛି, ତେଣୁ Tarvellon ଏହାକୁ ଖୋଲିବ ନାହିଁ। ଫାଇଲରେ କିଛି ପରିବର୍ତ୍ତନ କରାଯାଇନାହିଁ।</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>ଡାଟା ଫାଇଲ @path ରେ ଲେଖି ହେବ ନାହିଁ: ଫାଇଲ କିମ୍ବା ତାର ଫୋଲ୍ଡର କେବଳ ପଢ଼ିବା ପାଇଁ।</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>ଦୟାକରି ଠିକ୍ ତାରିଖ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>ଏହି ଦଲିଲ ଆଉ ନାହିଁ</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>ଆପଣଙ୍କ ଡାଟା ଲୋଡ ହୋଇପାରିଲା ନାହିଁ, ତେଣୁ ସେଭ କରିବା ବନ୍ଦ ରଖାଯାଇଛି: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>ଗୋଟିଏ ଲାଇନରେ ପରିମାଣ, ଦର କିମ୍ବା ରାଶି ଭୁଲ ଅଛି</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>ଦଲିଲର ମୋଟ ରାଶି ଠିକ୍ ନୁହେଁ</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>ଏହି ଗ୍ରାହକ ଆଉ ନାହାଁନ୍ତି</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>ଏହି ଆଇଟମ ଆଉ ନାହିଁ</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>ଦୟାକରି ଗ୍ରାହକଙ୍କ ନାମ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>ଦୟାକରି ଆଇଟମର ନାମ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST ଓ ସେସ ହାର 0 ରୁ 100 ମଧ୍ୟରେ ହେବା ଉଚିତ</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>ଦୟାକରି ଠିକ୍ ଦର ଓ ଷ୍ଟକ ସ୍ତର ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count ପ୍ରଡକ୍ଟ/ଆଇଟମ୍ ଏକ୍ସପୋର୍ଟ ହେଲା</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count ଧାଡ଼ି ଛାଡ଼ିଗଲା: @invalid ଭୁଲ (ଧାଡ଼ି @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count ଧାଡ଼ି ଛାଡ଼ିଗଲା: @invalid ଭୁଲ (ଧାଡ଼ି @rows), @present ପୂର୍ବରୁ ଅଛି</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count ଧାଡ଼ି ଛାଡ଼ିଗଲା: @present ପୂର୍ବରୁ ଅଛି</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount ଇନଭଏସ୍ ଏକ୍ସପୋର୍ଟ ପାଇଁ ପ୍ରସ୍ତୁତ</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file ଖୋଲିହେଲା ନାହିଁ: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file ମିଳୁନାହିଁ</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file ରେ @part ଅଂଶ ନାହିଁ</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file ରେ ସିଟ୍ @index ନାହିଁ</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file ରେ କୌଣସି ସିଟ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file ରେ @limit ରୁ ଅଧିକ zip ଏଣ୍ଟ୍ରି ଅଛି</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file ପୁରୁଣା .xls ୱର୍କବୁକ୍: ଏହାକୁ .xlsx ଭାବେ ସେଭ୍ କରି ପୁଣି ଇମ୍ପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file ପାସୱାର୍ଡରେ ବନ୍ଦ ଅଛି</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB ରୁ ବଡ଼</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx ୱର୍କବୁକ୍ ନୁହେଁ ବା ଖରାପ ହୋଇଛି (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file ପଢ଼ିବା ପାଇଁ ବହୁତ ବଡ଼</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file ରେ ସିଟ୍ &quot;@sheet&quot; ର ନାମ ଅଛି, କିନ୍ତୁ ତାର ଅଂଶ ନାହିଁ</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file ରେ store ବା deflate ଛଡ଼ା ଅନ୍ୟ compression ପଦ୍ଧତି ଅଛି</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices ଇନଭଏସ୍ ଏଠାକୁ ଏକ୍ସପୋର୍ଟ ହେଲା:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part ପଢ଼ିହେଲା ନାହିଁ: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part ରେ DOCTYPE ଅଛି, ଯାହା ୱର୍କବୁକ୍‌ରେ କେବେ ନଥାଏ</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part ଶେଷ ଅଂଶ ପୂର୍ବରୁ ସରିଯାଏ: ଫାଇଲ୍ ଅଧୁରା</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part ରେ ଗୋଟିଏ ଟେକ୍ସଟ୍ @limit MiB ରୁ ବଡ଼</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part ଖୋଲିଲେ @limit MiB ରୁ ବଡ଼ ହୁଏ</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (ଧାଡ଼ି @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place ରେ @limit ରୁ ଅଧିକ ସେଲ୍ ଅଛି</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: ସେଲ୍ @cell, XFD1048576 ବାହାରେ</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value ସଂଖ୍ୟା ନୁହେଁ</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>ସମସ୍ତ ଉପଲବ୍ଧ ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>ଅପ୍ରତ୍ୟାଶିତ ତ୍ରୁଟି ହେଲା: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>ଆଉ ଏକ ଇମ୍ପୋର୍ଟ ଏବେ ଚାଲିଛି</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>ଫୋଲ୍ଡର୍ @path ତିଆରି ହେଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>ନିଜ ତାରିଖ ଅବଧି ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>ସମସ୍ତ ଇନଭଏସ୍, ଏହି ସପ୍ତାହ, ଏହି ମାସ ବା ନିଜ ତାରିଖ ଅବଧି ବାଛନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>ଦଲିଲ @number, ସ୍ତମ୍ଭ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>ଅବଧି ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>ଶେଷ ତାରିଖ</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>ଇନଭଏସ୍ ଏକ୍ସପୋର୍ଟ</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>ଏକ୍ସପୋର୍ଟ ଅବଧି</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>ଏକ୍ସପୋର୍ଟ ସଫଳ</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>ଇନଭଏସ୍ ସାରାଂଶ ଓ GST ଆଇଟମ୍ ବିବରଣୀ Excel କୁ ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) କୁ ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel ଫାଇଲ୍ ତିଆରି ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>ଟେମ୍ପଲେଟ୍ ତିଆରି ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel ତିଆରି ହେଉଛି...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>ଇମ୍ପୋର୍ଟ ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>ଏକ୍ସପୋର୍ଟ ପାଇଁ କୌଣସି ଗ୍ରାହକ ନାହାନ୍ତି</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>ଡକ୍ୟୁମେଣ୍ଟସ୍ ଫୋଲ୍ଡର୍ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset ପାଇଁ କୌଣସି ଇନଭଏସ୍ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>ଏକ୍ସପୋର୍ଟ ପାଇଁ କୌଣସି ପ୍ରଡକ୍ଟ/ଆଇଟମ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>ମେମୋରୀ କମ୍</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>ଧାଡ଼ି @row, ସ୍ତମ୍ଭ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>ତାରିଖ ଅବଧି ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;</source>
        <translation>ସିଟ୍ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;, cell @cell: @problem</source>
        <translation>ସିଟ୍ &quot;@sheet&quot;, ସେଲ୍ @cell: @problem</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>ଆରମ୍ଭ ତାରିଖ</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>ଏହି ଅବଧିରେ @count ଇନଭଏସ୍ ଧାଡ଼ି ଅଛି; ଗୋଟିଏ ସିଟ୍‌ରେ ଅଧିକରୁ ଅଧିକ 1,048,575। ଛୋଟ ଅବଧି ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>ୱର୍କବୁକ୍ ଖାଲି ବାହାରିଲା</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>ସେଲ୍ @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>ଅସ୍ଥାୟୀ ଫୋଲ୍ଡର୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>ସେୟାର୍ ଟେକ୍ସଟ୍ @index ନାହିଁ</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>ସିଟ୍ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>ରାଶି ଠିକ୍ ସଂଖ୍ୟା ନୁହେଁ</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>ଟେକ୍ସଟ୍ 32,767 ଅକ୍ଷରରୁ ଲମ୍ବା</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>ୱର୍କବୁକ୍ ତିଆରି ହୋଇପାରିବ ନାହିଁ</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>ୱର୍କବୁକ୍ ଲେଖିହେବ ନାହିଁ</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count ଗ୍ରାହକ ଏକ୍ସପୋର୍ଟ ହେଲେ</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>ଶୀଘ୍ର କାମ</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>ପ୍ରତିଦିନର ସବୁ କାମ, ଗୋଟିଏ କ୍ଲିକରେ</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>ଗ୍ରାହକଙ୍କ ବିଲ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>ବ୍ୟବହାରରେ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ଠିଆ ପୃଷ୍ଠା</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>@folder ଫୋଲ୍ଡର ତିଆରି ହୋଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ସେଭ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count ଇନଭଏସ୍ PDF ଏଠାରେ ତିଆରି ହେଲା:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder ରେ @total ରୁ @written ଫାଇଲ୍</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>ସକ୍ରିୟ ଡିଜାଇନ୍: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>ସବୁ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ରୂପ</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>ଲାଗୁ ହେଲା: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>ବ୍ରାଣ୍ଡ ରଙ୍ଗ</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>ଆପଣଙ୍କ ଇନଭଏସ୍‌ର ଡିଜାଇନ୍, ରଙ୍ଗ ଓ ବ୍ରାଣ୍ଡିଂ ଦେଖନ୍ତୁ ଏବଂ ନିଜ ଅନୁସାରେ ବଦଳାନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>ଲୋଗୋ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>ଫିଲ୍ଟର୍ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>ସନ୍ଧାନ ସଫା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>କମ୍ପାନୀ ଲୋଗୋ</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>ତାରିଖ ସୀମା</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>ଲୋଗୋ କପି ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>ଇନଭଏସ୍ PDF ତିଆରି ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>ପସନ୍ଦ ସେଭ୍ ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>ଇନଭଏସ୍ PDF ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>ବଛା ତାରିଖର ଇନଭଏସ୍‌ର PDF ଫାଇଲ୍ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>ତିଆରି ହେଉଛି @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>ଆପଣଙ୍କ PDF ର ହେଡର୍ ଓ ମୁଖ୍ୟ ଅଂଶ ପାଇଁ।</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ଛବି</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>ପ୍ରିଣ୍ଟରେ ଲୋଗୋ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>ଇନଭଏସ୍ ଟେମ୍ପଲେଟ୍</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ଲୋଗୋ</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>ବଛା ତାରିଖରେ କୌଣସି ଇନଭଏସ୍ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>ଏହି ତାରିଖରେ କୌଣସି ଇନଭଏସ୍ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>କୌଣସି ଟେମ୍ପଲେଟ୍ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDF ତିଆରି ହୋଇଗଲା</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>ପଇଠ ହୋଇଛି</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ପୂର୍ବାବଲୋକନ</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>ଏହି ଟେମ୍ପଲେଟ୍‌ରେ ଆପଣଙ୍କ ଇନଭଏସ୍ କିପରି ଦେଖାଯିବ ଦେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>ପସନ୍ଦ ସେଭ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>ଟେମ୍ପଲେଟ୍ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>ବଛା ରଙ୍ଗ</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>ବର୍ଗାକାର କିମ୍ବା 200x80px PNG</translation>
    </message>
    <message>
        <source>Template Preview</source>
        <translation>ଟେମ୍ପଲେଟ୍ ପୂର୍ବାବଲୋକନ</translation>
    </message>
    <message>
        <source>Template Settings</source>
        <translation>ଟେମ୍ପଲେଟ୍ ସେଟିଂ</translation>
    </message>
    <message>
        <source>Text-only header</source>
        <translation>କେବଳ ଲେଖା ଥିବା ହେଡର୍</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>ଡକ୍ୟୁମେଣ୍ଟ ଫୋଲ୍ଡର୍ ଜଣା ନାହିଁ</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>ଥର୍ମାଲ୍</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>ସନ୍ଧାନ କିମ୍ବା ଫର୍ମାଟ୍ ଫିଲ୍ଟର୍ ବଦଳାଇ ଦେଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ଅଜଣା</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>ଆପଣଙ୍କ ଲୋଗୋ ଛବି ଅପଲୋଡ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>ଦଲିଲରେ ଦେଖାଇବା ପାଇଁ ଆପଣଙ୍କ ଲୋଗୋ ଅପଲୋଡ୍ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>ଆଇଟମ୍ #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>ଫୋନ୍: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ଡ୍ରାଫ୍ଟ</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>ସପ୍ଲାୟରଙ୍କୁ ପଠାଗଲା</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>ମାଲ୍ ମିଳିଗଲା</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ବାତିଲ୍</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ଏଡିଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>ପଠାଗଲା ବୋଲି ମାର୍କ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>ମିଳିଗଲା ବୋଲି ମାର୍କ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍‌ରେ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ଡିଲିଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; ଡିଲିଟ୍ କରିବେ? ଏହା ଫେରାଇ ହେବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>ବଦଳାଯାଉଛି: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items ଆଇଟମ୍ • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>ଦୟାକରି ଇନଭଏସ୍ ନମ୍ବର ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>ନୋଟ୍: @notes</translation>
    </message>
    <message>
        <source>Ref PO: @poNumber</source>
        <translation>ସନ୍ଦର୍ଭ PO: @poNumber</translation>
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
        <translation>କରଯୋଗ୍ୟ ରାଶି</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>ସେସ୍</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>ମୋଟ ଟ୍ୟାକ୍ସ</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>କ୍ରୟ ଅର୍ଡର ଏଡିଟ୍ – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>କ୍ରୟ ଅର୍ଡର ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>ପରିମାଣ: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>ମୋଟ: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>ସପ୍ଲାୟର୍ ବାଛି ଆଇଟମ୍ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍ ଏଡିଟ୍ – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>କ୍ରୟ ମୂଲ୍ୟ (GST ସହ)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>ମୂଲ୍ୟ (GST ସହ)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>ମୂଲ୍ୟ (GST ବିନା)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>ଟ୍ୟାକ୍ସ ସହ ମୂଲ୍ୟ</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>ଟ୍ୟାକ୍ସ ସହ</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>ଟ୍ୟାକ୍ସ ବିନା</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST ବିନା</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% ଟ୍ୟାକ୍ସ</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>ଟ୍ୟାକ୍ସ: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>ମୋଟ: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>ସମସ୍ତ ଆବଶ୍ୟକ ତଥ୍ୟ ଭରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>ଆଇଟମ୍</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>ପଠାଗଲା</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>ମିଳିଗଲା</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>କ୍ରୟ ଅର୍ଡର ତିଆରି ଓ ପରିଚାଳନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>ନୂଆ PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>କ୍ରୟ ଅର୍ଡର ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>କୌଣସି କ୍ରୟ ଅର୍ଡର ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>ସପ୍ଲାୟର୍ ଇନଭଏସ୍ ଓ କ୍ରୟର ହିସାବ ରଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>କ୍ରୟ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>କୌଣସି କ୍ରୟ ଇନଭଏସ୍ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI ରେ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>କ୍ରୟ ଅର୍ଡର</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>ସପ୍ଲାୟର୍</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>ଅର୍ଡର ମୋଟ</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>ସପ୍ଲାୟର୍ ଇନଭଏସ୍ ନମ୍ବର *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>ସପ୍ଲାୟରଙ୍କ ଇନଭଏସ୍ ନମ୍ବର ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>କ୍ରୟ ଅର୍ଡର ଡିଲିଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>ଟ୍ୟାକ୍ସ: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>ଇନଭଏସ୍ ନମ୍ବର *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>ସପ୍ଲାୟର୍ *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>ସପ୍ଲାୟର୍ ଖୋଜି ବାଛନ୍ତୁ...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>ମୂଲ୍ୟ କିପରି ଦେବେ:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>ଆଇଟମ୍ ଖୋଜି ବାଛନ୍ତୁ...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>ଟ୍ୟାକ୍ସ %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>ଆଇଟମ୍ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>ସପ୍ଲାୟର୍ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>ସପ୍ଲାୟର୍ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>କୌଣସି ସପ୍ଲାୟର୍ ମିଳିଲେ ନାହିଁ</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO ଅପଡେଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>ସପ୍ଲାୟରଙ୍କ ନାମ ଆବଶ୍ୟକ</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>ଦୟାକରି ତାରିଖ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>କ୍ରୟ ତଥ୍ୟ ଲୋଡ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>ସପ୍ଲାୟର୍ ସେଭ୍ ହୋଇପାରିଲେ ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>ସପ୍ଲାୟର୍ ଯୋଡାଗଲେ</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>ସପ୍ଲାୟର୍ ଅପଡେଟ୍ ହେଲେ</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>ସପ୍ଲାୟର୍ ଡିଲିଟ୍ ହୋଇପାରିଲେ ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>ଏହି ସପ୍ଲାୟରଙ୍କ @cnt କ୍ରୟ ଅର୍ଡର ଅଛି।</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>ଏହି ସପ୍ଲାୟରଙ୍କ @cnt କ୍ରୟ ଇନଭଏସ୍ ଅଛି।</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>ସପ୍ଲାୟରଙ୍କୁ କାଢ଼ିଦିଆଗଲା</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>ଖର୍ଚ୍ଚ ସେଭ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>ଖର୍ଚ୍ଚ ଲେଖାଗଲା, କିନ୍ତୁ ତାଲିକା ରିଫ୍ରେସ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>ଖର୍ଚ୍ଚ ଲେଖାଗଲା</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>ଖର୍ଚ୍ଚ ଅପଡେଟ୍ ହେଲା, କିନ୍ତୁ ତାଲିକା ରିଫ୍ରେସ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>ଖର୍ଚ୍ଚ ଅପଡେଟ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>ଖର୍ଚ୍ଚ ଡିଲିଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>ଖର୍ଚ୍ଚ କାଢ଼ିଦିଆଗଲା</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>ବର୍ଗ ଯୋଡାଯାଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>ବର୍ଗର ନାମ ଆବଶ୍ୟକ</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>ବର୍ଗ ଯୋଡାଗଲା, କିନ୍ତୁ ତାଲିକା ରିଫ୍ରେସ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍‌ରେ କ୍ରେଡିଟ୍ ନୋଟ୍ ନମ୍ବର ରହିପାରିବ ନାହିଁ</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO ସେଭ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>କ୍ରୟ ଅର୍ଡର @poNumber ସେଭ୍ ହେଲା, କିନ୍ତୁ ତାଲିକା ରିଫ୍ରେସ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>କ୍ରୟ ଅର୍ଡର @poNumber ସେଭ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO ଅପଡେଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>କ୍ରୟ ଅର୍ଡର @poNumber ଅପଡେଟ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO ସ୍ଥିତି ବଦଳାଯାଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO ଡିଲିଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>ଏହି କ୍ରୟ ଅର୍ଡରର @cnt କ୍ରୟ ଇନଭଏସ୍ ଅଛି।</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>କ୍ରୟ ଅର୍ଡର କାଢ଼ିଦିଆଗଲା</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍ ସେଭ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍ @piNumber ସେଭ୍ ହେଲା, କିନ୍ତୁ ତାଲିକା ରିଫ୍ରେସ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍ @piNumber ସେଭ୍ ହେଲା। ଷ୍ଟକ୍ ଅପଡେଟ୍ ହେଲା।</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍ ଅପଡେଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>କ୍ରୟ ଇନଭଏସ୍ @piNumber ଅପଡେଟ୍ ହେଲା। ଷ୍ଟକ୍ ଠିକ୍ କରାଗଲା।</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>ଏହି କ୍ରୟ ଅର୍ଡର ଆଗରୁ ବଦଳାଯାଇସାରିଛି</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>ଏହି ରେକର୍ଡ ଆଉ ନାହିଁ</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>ଦରମା ସ୍ଲିପ: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>କର୍ମଚାରୀ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>କର୍ମଚାରୀ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>କର୍ମଚାରୀ କୋଡ୍ *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>ନାମ *</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>ପଦବୀ</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>ବିଭାଗ</translation>
    </message>
    <message>
        <source>Monthly Salary *</source>
        <translation>ମାସିକ ଦରମା *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>ଯୋଗଦାନ ତାରିଖ</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>ବ୍ୟାଙ୍କ ନାମ</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>ଆକାଉଣ୍ଟ ନମ୍ବର</translation>
    </message>
    <message>
        <source>IFSC Code</source>
        <translation>IFSC କୋଡ୍</translation>
    </message>
    <message>
        <source>Active Employee</source>
        <translation>ସକ୍ରିୟ କର୍ମଚାରୀ</translation>
    </message>
    <message>
        <source>Add Salary</source>
        <translation>ଦରମା ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>ଦରମା ରେକର୍ଡ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>ଦରମା ରେକର୍ଡ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>କର୍ମଚାରୀ *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>କର୍ମଚାରୀ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>ଦରମା ମାସ (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>ପେମେଣ୍ଟ ତାରିଖ</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>ମୂଳ ଦରମା *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>ଭତ୍ତା</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>କଟାଣ</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>ପେମେଣ୍ଟ ରେଫରେନ୍ସ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ନୋଟ୍</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>ଦରମା ସ୍ଲିପ PDF ଦେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>କର୍ମଚାରୀ ଡିଲିଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>@employee କୁ ଡିଲିଟ୍ କରିବେ?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>ଦରମା ରେକର୍ଡ ଡିଲିଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>@formattedSalaryMonth ର ଦରମା ରେକର୍ଡ ଡିଲିଟ୍ କରିବେ?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>କର୍ମଚାରୀ, ଦରମା ରେକର୍ଡ ଓ ଦରମା ସ୍ଲିପ PDF ପରିଚାଳନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>କର୍ମଚାରୀ</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>ଦରମା</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>କର୍ମଚାରୀମାନେ</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>ମାସିକ ଦରମା ଖର୍ଚ୍ଚ</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>ଏହି ମାସରେ ଦିଆଯାଇଛି</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>ଦରମା ରେକର୍ଡ</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>ଦରମା ଡାଟା ଲୋଡ୍ ହୋଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>କର୍ମଚାରୀ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>କୌଣସି କର୍ମଚାରୀ ମିଳିଲେ ନାହିଁ</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>ଦରମା ରେକର୍ଡ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>କୌଣସି ଦରମା ରେକର୍ଡ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ସେୟାର୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ସାଧାରଣ</translation>
    </message>
    <message>
        <source>Unknown Employee</source>
        <translation>ଅଜଣା କର୍ମଚାରୀ</translation>
    </message>
    <message>
        <source>Failed to load payroll data: @e</source>
        <translation>ଦରମା ଡାଟା ଲୋଡ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>କର୍ମଚାରୀ କୋଡ୍, ନାମ ଓ ଦରମା ଆବଶ୍ୟକ</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>କର୍ମଚାରୀ, ଦରମା ମାସ ଓ ଦରମା ରାଶି ଆବଶ୍ୟକ</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>କର୍ମଚାରୀ ଯୋଡି ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>କର୍ମଚାରୀ ଯୋଡାଗଲା</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>ଏହି କର୍ମଚାରୀ ଆଉ ନାହାନ୍ତି</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>କର୍ମଚାରୀ ଅପଡେଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>କର୍ମଚାରୀ ଅପଡେଟ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>ଏହି କର୍ମଚାରୀଙ୍କର @count ଦରମା ରେକର୍ଡ ଅଛି।</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>କର୍ମଚାରୀ ଡିଲିଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>କର୍ମଚାରୀ ଡିଲିଟ୍ ହେଲା</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>ଏହି ଦରମା ରେକର୍ଡ ଆଉ ନାହିଁ</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>ଦରମା ରେକର୍ଡ ସେଭ୍ ହେଲା ନାହିଁ। ଏହି ମାସର ରେକର୍ଡ ଆଗରୁ ଅଛି କି ଦେଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>ଦରମା ରେକର୍ଡ ସେଭ୍ ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>ଦରମା ରେକର୍ଡ ଯୋଡାଗଲା</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>ଦରମା ରେକର୍ଡ ଅପଡେଟ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>ଦରମା ରେକର୍ଡ ଡିଲିଟ୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>ଦରମା ରେକର୍ଡ ଡିଲିଟ୍ ହେଲା</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>କର୍ମଚାରୀଙ୍କ ରେକର୍ଡ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>ପ୍ରଥମେ ଜଣେ କର୍ମଚାରୀ ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>ନିଟ୍ ଦରମା: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>ନଗଦ</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>ବ୍ୟାଙ୍କ</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>କାର୍ଡ</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ଚେକ୍</translation>
    </message>
    <message>
        <source>Failed to share PDF: @e</source>
        <translation>PDF ସେୟାର୍ ହୋଇପାରିଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ଫାଇଲ ନାହିଁ</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>ଲାଇନ @line: ଲେଖା ଠିକ୍ UTF-8 ନୁହେଁ</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>ଏହି ଫାଇଲ ପ୍ରକାର ଚାଲେ ନାହିଁ: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>ଲାଇନ @line, କଲମ @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>ଭୁଲ ବ୍ରିଜ ଫାଇଲ: ସବୁଠୁ ଉପରେ ଗୋଟିଏ ଅବଜେକ୍ଟ ଦରକାର।</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>ଲାଇନ @line: କୋଟେସନ ଥିବା ସେଲ ବନ୍ଦ ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>ସବୁ ଷ୍ଟାଟସ</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted ନୂଆ, @updated ଅପଡେଟ, @duplicates ଡୁପ୍ଲିକେଟ, @skipped ଛାଡ଼ିଲା</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>ଆଇଟମ &quot;@name&quot; ହାତରେ ମ୍ୟାପ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>ଆଇଟମ ହାତରେ ମ୍ୟାପ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>ଆଇଟମ ନାମ ଦରକାର</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>ପରିମାଣ 0 ରୁ ଅଧିକ ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>ୟୁନିଟ ଦାମ ମାଇନସ ହୋଇପାରିବ ନାହିଁ</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>ଏହାର ଇନଭଏସ ଆଗରୁ ହୋଇସାରିଛି</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>ଇନଭଏସ ହୋଇଥିବା ଅର୍ଡର ତାଲିକାରେ ରହେ, ଯେପରି ପୁଣି ଇମ୍ପୋର୍ଟ ହେଲେ ଡୁପ୍ଲିକେଟ ଧରାପଡ଼େ</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>ଆଗେ ଗ୍ରାହକ ମ୍ୟାପ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>ଆଗେ ସବୁ ଆଇଟମ ମ୍ୟାପ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>ମ୍ୟାପ କରାଯାଇଥିବା ଆଇଟମ କ୍ୟାଟାଲଗରେ ନାହିଁ</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>ଏହି ଇମ୍ପୋର୍ଟ ଅର୍ଡର ଆଉ ନାହିଁ</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>ଷ୍ଟକ: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created ଟି ଇନଭଏସ ହେଲା</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>ଇନଭଏସ ପାଇଁ କୌଣସି ପ୍ରସ୍ତୁତ ଅର୍ଡର ନାହିଁ</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales ର ଅର୍ଡରକୁ ଆପଣଙ୍କ ଗ୍ରାହକ ଓ ଆଇଟମ ସହ ମିଳାନ୍ତୁ, ତାପରେ ଇନଭଏସ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>ରିଫ୍ରେସ</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>ଫାଇଲ ଇମ୍ପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>ପ୍ରସ୍ତୁତ ଅର୍ଡରର ଇନଭଏସ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>ଅର୍ଡର ବା ଗ୍ରାହକ ଖୋଜନ୍ତୁ</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; କୁ ଏହି ଇମ୍ପୋର୍ଟ ଅର୍ଡରରୁ ହଟାନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; କୁ ଯାଞ୍ଚ ତାଲିକାରୁ ହଟାନ୍ତୁ। zub_sales ର ମୂଳ ଅର୍ଡର ବଦଳିବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>ସେଲ୍ସ ଅର୍ଡର ଇମ୍ପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>ଅର୍ଡର ଫାଇଲ (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>ଇମ୍ପୋର୍ଟ ଅର୍ଡର ହଟାଇବେ?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>ଆଇଟମ ହଟାଇବେ?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>ଇମ୍ପୋର୍ଟ ଆଇଟମ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>ଇମ୍ପୋର୍ଟ ଆଇଟମ ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB ଆଇଟମ ସହ ମ୍ୟାପ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>ଇମ୍ପୋର୍ଟ ଆଇଟମର ନାମ</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>ୟୁନିଟ ଦାମ</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>ଆଇଟମ ସହ ମ୍ୟାପ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>ଆଇଟମ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>ଆଇଟମ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>ଅର୍ଡର ତାରିଖ: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>ଗ୍ରାହକ:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>ମ୍ୟାପ ପାଇଁ ଗ୍ରାହକ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Subtotal: @money</source>
        <translation>ସବଟୋଟାଲ: @money</translation>
    </message>
    <message>
        <source>GST: @money</source>
        <translation>GST: @money</translation>
    </message>
    <message>
        <source>Source Total: @money</source>
        <translation>ସୋର୍ସ ମୋଟ: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>ଫାଇଲ: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>ପୁଣି ଯାଞ୍ଚ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>ଇନଭଏସ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>ଇନଭଏସ ଖୋଲନ୍ତୁ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>ଫେରାଇ ଆଣନ୍ତୁ</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>ଅଣଦେଖା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ଇମ୍ପୋର୍ଟ ସେଲ୍ସ ଅର୍ଡର ନାହିଁ</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales ରୁ ବାହାର କରାଯାଇଥିବା JSON, Excel ବା CSV ଫାଇଲ ଆଣିବାକୁ ଫାଇଲ ଇମ୍ପୋର୍ଟ କରନ୍ତୁ ଦବାନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>ଆଇଟମର ନାମ ନାହିଁ</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— ମ୍ୟାପ ହୋଇନାହିଁ —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>ମ୍ୟାପିଂ ସେଭ ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>ଇମ୍ପୋର୍ଟ ଅର୍ଡର ଲୋଡ ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>ଅର୍ଡର ଅପଡେଟ ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>ଅର୍ଡର ହଟାଇ ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>ଫାଇଲରେ କୌଣସି ଅର୍ଡର ମିଳିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>ଅର୍ଡର ନମ୍ବର ନଥିବାରୁ ଅର୍ଡର ଛଡ଼ାଗଲା</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>ଯାଞ୍ଚ ବାକି</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>ପ୍ରସ୍ତୁତ</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>ଇନଭଏସ ହେଲା</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>ଅଣଦେଖା</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>ଡୁପ୍ଲିକେଟ</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/ୟୁନିଟ୍</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices ଇନଭଏସ୍ ଏଠାକୁ ଏକ୍ସପୋର୍ଟ ହେଲା:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items ଲାଇନ୍ ଆଇଟମ୍@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel ବିବରଣୀ</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>ଯେଉଁ ବିଲ୍‌ରେ GST ଲାଗିଛି ତାହା ବିଲ୍ ଅଫ୍ ସପ୍ଲାଇ ହୋଇପାରିବ ନାହିଁ</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>ସ୍ୱୀକୃତି ତାରିଖ (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>ସ୍ୱୀକୃତି ନମ୍ବର</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>ସମସ୍ତ ଗ୍ରାହକ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ରାଶି</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>ପ୍ରଯୁଜ୍ୟ</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>ବଢ଼ନ୍ତା କ୍ରମ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ବାକି</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>ବାକି ରାଶି: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>ବିଲ୍ ପାଉଥିବା</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>କ୍ରେଡିଟ୍ ନୋଟ୍</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" ବାତିଲ୍ କରିବେ? ଏହା ରେକର୍ଡରେ ରହିବ କିନ୍ତୁ ବାତିଲ୍ ଭାବେ ଚିହ୍ନିତ ହେବ।</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>ଇନଭଏସ୍ ବାତିଲ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>ସେସ୍: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>ଚାଲାନ୍</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>ଗ୍ରାହକ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ସଫା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>ତାରିଖ ଫିଲ୍ଟର୍ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency ଆଦାୟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>ଅନୁପାଳନ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>ଦର ଆଣିବାକୁ ଥରେ ଇଣ୍ଟରନେଟ୍ ସହ ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" କୁ ବିକ୍ରି ଇନଭଏସ୍‌ରେ ବଦଳାଇବେ?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>ଏହି @typeLabel କୁ ବିକ୍ରି ଇନଭଏସ୍‌ରେ ବଦଳାଇବେ?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>ଇନଭଏସ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>ବିକ୍ରି ଇନଭଏସ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>କ୍ରେଡିଟ୍ ନୋଟ୍ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>ଡେବିଟ୍ ନୋଟ୍ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>ଡେଲିଭରି ଚାଲାନ୍ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>ଡକ୍ୟୁମେଣ୍ଟ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>ଏଷ୍ଟିମେଟ୍ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>ନୂଆ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>ପ୍ରୋଫର୍ମା ଇନଭଏସ୍ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>ଜମା</translation>
    </message>
    <message>
        <source>Credit: ₹@credit</source>
        <translation>ଜମା: ₹@credit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>ତାରିଖ</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>ଡେବିଟ୍</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>ଡେବିଟ୍: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" ଡିଲିଟ୍ କରିବେ? ଷ୍ଟକ୍ ଫେରିବ ଏବଂ ପେମେଣ୍ଟ ହଟିଯିବ। ଏହା ଫେରାଇ ହେବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" ଡିଲିଟ୍ କରିବେ? ଏହା ଫେରାଇ ହେବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel ଡିଲିଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>ଇନଭଏସ୍ ଡିଲିଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>କମନ୍ତା କ୍ରମ</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>କେଉଁଠୁ ପଠାଗଲା</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>ଦୂରତା (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ଡକ୍ୟୁମେଣ୍ଟ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ଡକ୍ୟୁମେଣ୍ଟ</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>ଡ୍ରାଫ୍ଟ #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>ବାକି </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>ଶେଷ ତାରିଖ</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>ଇ-ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>ଇ-ଇନଭଏସ୍ ସ୍ଥିତି</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>ଇ-ୱେ</translation>
    </message>
    <message>
        <source>E-way Bill</source>
        <translation>ଇ-ୱେ ବିଲ୍</translation>
    </message>
    <message>
        <source>E-way Bill No</source>
        <translation>ଇ-ୱେ ବିଲ୍ ନମ୍ବର</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>ଇନଭଏସ୍ ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel ଫାଇଲ୍ ତିଆରି ହୋଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>From</source>
        <translation>ଠାରୁ</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>GST Compliance</source>
        <translation>GST ଅନୁପାଳନ</translation>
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
        <translation>ମାଲ ଡେଲିଭରି ଡକ୍ୟୁମେଣ୍ଟ</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>ଇନଭଏସ୍ ସମୀକ୍ଷା</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>ଇନଭଏସ୍ ମୋଟ</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>ଇନଭଏସ୍‌ର ଆଇଟମ୍</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>ଆଇଟମ୍ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>ଚାଲୁ ରଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>ଆଇଟମ୍</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>ଇନଭଏସ୍, ପ୍ରୋଫର୍ମା ଓ ଡେଲିଭରି ଚାଲାନ୍ ଗୋଟିଏ ସ୍ଥାନରେ</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>ଆପଣଙ୍କ @title ପରିଚାଳନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>ପେମେଣ୍ଟ ହୋଇଛି ବୋଲି ଚିହ୍ନିତ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ନାମ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ନୂଆ</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>ନୂଆ @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>କୌଣସି @title ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>ଶେଷ ତାରିଖ ସ୍ଥିର ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset ପାଇଁ କୌଣସି ଇନଭଏସ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ଇନଭଏସ୍ ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>ଫିଲ୍ଟର୍ ଅନୁଯାୟୀ କୌଣସି ଇନଭଏସ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" ପାଇଁ କିଛି ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>କୌଣସି କାରବାର ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>ଲାଗିନାହିଁ (GSTIN ନାହିଁ)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>ସ୍ଥିର ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>ଅର୍ଡର୍</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>ମୂଳ ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>ବକେୟା</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>ଦିଆଯାଇଥିବା ରାଶି</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>ଆଂଶିକ</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>ପେମେଣ୍ଟ ରାଶି ଶୂନରୁ ଅଧିକ ହେବା ଦରକାର</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>ପେମେଣ୍ଟ କେବଳ ଚାଲୁ ଇନଭଏସ୍ ଓ ଡେବିଟ୍ ନୋଟ୍‌ରେ ଲେଖାଯାଏ</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>ଠିକ୍ ନମ୍ବର ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>ତାରିଖ YYYY-MM-DD ଭାବେ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>ବିକ୍ରିର ପ୍ରାରମ୍ଭିକ ବିଲ୍</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>ପ୍ରିଣ୍ଟ / PDF ଡାଉନଲୋଡ୍</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>ପ୍ରୋଫର୍ମା</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>ପ୍ରୋଫର୍ମା ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>ପ୍ରୋଫର୍ମା ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>ପରିମାଣ: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>ପରିମାଣ: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel ର କାରଣ</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>ସନ୍ଦର୍ଭ</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>ପଞ୍ଜୀକରଣ</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>ପଞ୍ଜୀକରଣ ପ୍ରକାର</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ରିସେଟ୍</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>ରିଭର୍ସ ଚାର୍ଜ (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>ଆପଣଙ୍କ ସମସ୍ତ ଇନଭଏସ୍ ଦେଖନ୍ତୁ ଓ ପରିଚାଳନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>ବିକ୍ରି ଡକ୍ୟୁମେଣ୍ଟ</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>ବିକ୍ରି ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>ବିକ୍ରି ରାଶି</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value ସେଭ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>ଇନଭଏସ୍ ନମ୍ବର ବା ଗ୍ରାହକରେ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>ନମ୍ବର ବା ଗ୍ରାହକରେ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>ଉତ୍ପାଦ/ସେବା ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>ଗ୍ରାହକଙ୍କୁ ପଠାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>ଶେଷ ତାରିଖ ସ୍ଥିର କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>କେଉଁଠିକୁ ପଠାଇବେ</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>ସ୍ୱାକ୍ଷରିତ QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field ଅନୁଯାୟୀ କ୍ରମ</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>କ୍ରମ: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>ସାଧାରଣ ଟ୍ୟାକ୍ସ ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>ଉପ ମୋଟ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>ସାରାଂଶ</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>ସପ୍ଲାଇ</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>ସପ୍ଲାଇ କାରଣ</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>କରଯୋଗ୍ୟ: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>ପେମେଣ୍ଟ ଏହି ଗ୍ରାହକଙ୍କ ଇନଭଏସ୍‌ରେ ଯୋଡ଼ାଗଲା</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>ପେମେଣ୍ଟ ପଢ଼ି ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>ଏହି ଡକ୍ୟୁମେଣ୍ଟ ଆଗରୁ ବାତିଲ୍ ହୋଇଛି</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>ପ୍ରତି: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>ମୋଟ </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>ମୋଟ ରାଶି</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>ମୋଟ ବିଲ୍</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>ମୋଟ ଆଇଟମ୍</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>ମୋଟ ମିଳିଲା</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>ମୋଟ ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>ମୋଟ: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>ମୋଟ: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>ସମସ୍ତ ଇନଭଏସ୍ ଓ ପେମେଣ୍ଟ ଉପରେ ନଜର ରଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>ପରିବହନ ପ୍ରକାର</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>ଟ୍ରାନ୍ସପୋର୍ଟର୍ GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>ଟ୍ରାନ୍ସପୋର୍ଟର୍ ନାମ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ପ୍ରକାର</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>ବାକି</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>ବୈଧ: @toIso8601String ପର୍ଯ୍ୟନ୍ତ</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>ଗାଡ଼ି</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>ଗାଡ଼ି ନମ୍ବର</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF ଦେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• ନୂଆ ବିକ୍ରି ଇନଭଏସ୍ ତିଆରି ହେବ</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• ନୂଆ ବିକ୍ରି ଇନଭଏସ୍ ତିଆରି ହେବ</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• ମୂଳ @typeLabel ବଦଳାଯାଇଛି ବୋଲି ଚିହ୍ନିତ ହେବ</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• ଷ୍ଟକ୍ କମିବ</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• ସମସ୍ତ ଆଇଟମ୍‌ର ଷ୍ଟକ୍ କମିବ</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• ଏହି @typeLabel ବଦଳାଯାଇଛି ବୋଲି ଚିହ୍ନିତ ହେବ</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>ନୂଆ 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>ନୂଆ 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>ଆରମ୍ଭ କରିବାକୁ ପ୍ରଥମ ଗ୍ରାହକ ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>ମିଳିଥିବା ରାଶି</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>ବାକି ରାଶି</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>ଗ୍ରାହକ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" ଡିଲିଟ୍ କରିବେ? ଏହା ଫେରାଇ ହେବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>ଗ୍ରାହକ ଡିଲିଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>ଇନଭଏସ୍ ଇତିହାସ</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>ବ୍ୟବସାୟ ସମ୍ପର୍କ ଓ ବିଲ୍ ବିବରଣୀ ପରିଚାଳନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ଗ୍ରାହକ ନାହାନ୍ତି</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ଇନଭଏସ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>କୌଣସି ପେମେଣ୍ଟ ଲେଖା ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>ପେମେଣ୍ଟ ଇତିହାସ</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>ପେମେଣ୍ଟ ପ୍ରକାର</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>ଗ୍ରାହକଙ୍କ ପେମେଣ୍ଟ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>ପେମେଣ୍ଟ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>ସନ୍ଦର୍ଭ / ଟିପ୍ପଣୀ (ଇଚ୍ଛାଧୀନ)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>ନାମ, GSTIN, ଫୋନ୍ ବା ଇମେଲ୍‌ରେ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>ପେମେଣ୍ଟ ପ୍ରଥମେ ସବୁଠୁ ପୁରୁଣା ବାକି ଇନଭଏସ୍‌ରେ ଯୋଡ଼ାଯିବ।</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>ମୋଟ ବିଲ୍</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>ମୋଟ ଦିଆଗଲା</translation>
    </message>
    <message>
        <source> items</source>
        <translation> ଆଇଟମ</translation>
    </message>
    <message>
        <source> left</source>
        <translation> ବାକି</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value ଅଧିକ</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value ଅଧିକ ଆଇଟମ</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value ଅଧିକ ବାକି</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1 ଆଇଟମର ଷ୍ଟକ କମ୍ ଅଛି</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count ପାର୍ଟି</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices ବିଲ୍‌ର ସମୟ ପାର ହୋଇଛି</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items ଆଇଟମ ପ୍ରତି ଧ୍ୟାନ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@low ଆଇଟମର ଷ୍ଟକ କମ୍ ଅଛି</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low କମ୍ ଅଛି</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock ଷ୍ଟକ ସରିଛି</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency ଲାଗତ</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid ବିଲ୍@value ବାକି</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid ବାକି · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>ଆଇଟମ ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>ଷ୍ଟକ ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>ସପ୍ଲାୟର ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>ଷ୍ଟକ ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>ଆଲର୍ଟ ଓ ସୂଚନା</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>ସବୁ ବିଲ୍ ପଇଠ</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>ସବୁ ସପ୍ଲାୟର</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B ବିଲ୍</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C ମୋଟ</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>କାଟାଲଗ ଆଇଟମ</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>ଆଦାୟ</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>ଆରମ୍ଭ ପାଇଁ ପ୍ରଥମ ବିଲ୍ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Credit Note Adjustment</source>
        <translation>କ୍ରେଡିଟ ନୋଟ ସମନ୍ୱୟ</translation>
    </message>
    <message>
        <source>Credit Notes Count</source>
        <translation>କ୍ରେଡିଟ ନୋଟ ସଂଖ୍ୟା</translation>
    </message>
    <message>
        <source>Current inventory position across your catalogue</source>
        <translation>ଆପଣଙ୍କ କାଟାଲଗରେ ବର୍ତ୍ତମାନର ଷ୍ଟକ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ତ୍ରୁଟି</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>ସବୁ ପଇଠ ହୋଇଛି</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>ଖର୍ଚ୍ଚ ଅନୁପାତ</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>ଅଡିଟ ଲଗ ଲୋଡ ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>ଆପଣଙ୍କ ବ୍ୟବସାୟର ଆର୍ଥିକ ସାରାଂଶ</translation>
    </message>
    <message>
        <source>GSTR-1</source>
        <translation>GSTR-1</translation>
    </message>
    <message>
        <source>GSTR-1 Summary</source>
        <translation>GSTR-1 ସାରାଂଶ</translation>
    </message>
    <message>
        <source>GSTR-1, GSTR-3B &amp; Annual Returns</source>
        <translation>GSTR-1, GSTR-3B ଓ ବାର୍ଷିକ ରିଟର୍ନ</translation>
    </message>
    <message>
        <source>GSTR-3B</source>
        <translation>GSTR-3B</translation>
    </message>
    <message>
        <source>GSTR-3B Summary</source>
        <translation>GSTR-3B ସାରାଂଶ</translation>
    </message>
    <message>
        <source>GSTR-9 (Annual)</source>
        <translation>GSTR-9 (ବାର୍ଷିକ)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 ବାର୍ଷିକ ରିଟର୍ନ (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>ମୋଟ ମାର୍ଜିନ</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>ମୋଟ ଲାଭ</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>ଠିକ୍</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>ନମସ୍କାର, @name 👋</translation>
    </message>
    <message>
        <source>ITC CGST</source>
        <translation>ITC CGST</translation>
    </message>
    <message>
        <source>ITC Cess</source>
        <translation>ITC ସେସ</translation>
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
        <translation>ଆଇଟମ</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>କାଟାଲଗରେ</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>ଇନପୁଟ ଟ୍ୟାକ୍ସ କ୍ରେଡିଟ</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>ଆଇଟମ ଷ୍ଟକ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>ଗତ 7 ଦିନର ଦୈନିକ ବିକ୍ରି</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>ବାଦ୍: ମାଲର ଲାଗତ (କିଣା)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>ବାଦ୍: ଚାଲୁ ଖର୍ଚ୍ଚ</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>କମ୍ ଷ୍ଟକ</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>କମ୍ ଷ୍ଟକ</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>ଆଦାୟ ବାକି</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>ମାସ</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>ନିଟ୍ ମାର୍ଜିନ</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>ନିଟ୍ ଲାଭ / (କ୍ଷତି)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>ଦେୟ ନିଟ୍ ଟ୍ୟାକ୍ସ</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>ନୂଆ ପାର୍ଟି</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>ନୂଆ ସପ୍ଲାୟର</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>କୌଣସି ଅଡିଟ ଲଗ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>କାଟାଲଗରେ ଏପର୍ଯ୍ୟନ୍ତ ଆଇଟମ ନାହିଁ</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>କୌଣସି ଡାଟା ନାହିଁ</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>କିଛି ବାକି ନାହିଁ</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>ଷ୍ଟକ ସରିଛି</translation>
    </message>
    <message>
        <source>Output CGST</source>
        <translation>ଆଉଟପୁଟ CGST</translation>
    </message>
    <message>
        <source>Output Cess</source>
        <translation>ଆଉଟପୁଟ ସେସ</translation>
    </message>
    <message>
        <source>Output IGST</source>
        <translation>ଆଉଟପୁଟ IGST</translation>
    </message>
    <message>
        <source>Output SGST</source>
        <translation>ଆଉଟପୁଟ SGST</translation>
    </message>
    <message>
        <source>Outward Taxable</source>
        <translation>ବିକ୍ରି ଉପରେ କରଯୋଗ୍ୟ</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>ସମୟ ପାର</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>ଲାଭ-କ୍ଷତି ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>ଲାଭ-କ୍ଷତି ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>ଲାଭ-କ୍ଷତି</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>ରିଅର୍ଡର</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>ସାମ୍ପ୍ରତିକ ବିଲ୍</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>ଆସିଥିବା ଷ୍ଟକ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>ଆୟ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ସ୍ଥିତି</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>ଷ୍ଟକ</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>ବିକ୍ରି ସ୍ଥିତି</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>ବିକ୍ରି ଆୟ</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>ମାସ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items ରୁ @visible ଦେଖାଯାଉଛି</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>ଷ୍ଟକ ଇତିହାସ</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>ଷ୍ଟକ ସ୍ଥିତି</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>ଷ୍ଟକ ମୂଲ୍ୟ</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>ସିଷ୍ଟମ କାର୍ଯ୍ୟକଳାପ ଓ ପରିବର୍ତ୍ତନ ଇତିହାସ</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>ଏହି ମାସ</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>ଆଦାୟ ବାକି</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>ଟ୍ୟାକ୍ସ ହାର ଅନୁସାରେ</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>କରଯୋଗ୍ୟ: ₹@value | ଟ୍ୟାକ୍ସ: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>ଆଦାୟ ବାକି</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>ଆଜି</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>ମୋଟ ITC ଦାବି</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>ମୋଟ ବିଲ୍</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>ମୋଟ ଆୟ</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>ମୋଟ ଆଦାୟ ଟ୍ୟାକ୍ସ</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>ମୋଟ ଦେଇଥିବା ଟ୍ୟାକ୍ସ</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>ମୋଟ କରଯୋଗ୍ୟ ମୂଲ୍ୟ</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>ମୋଟ କାରବାର</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>ମୋଟ ସକ୍ରିୟ</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>ଧାରା</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>ଷ୍ଟକରେ ୟୁନିଟ</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>ୟୁଜର #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>ସବୁ ଦେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>ସବୁ ଦେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>କାଟାଲଗ ଦେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>ସପ୍ତାହ</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>ପୁଣି ସ୍ୱାଗତ, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>ଏକ ନଜରରେ ଆପଣଙ୍କ ବ୍ୟବସାୟ</translation>
    </message>
    <message>
        <source>there</source>
        <translation>ବନ୍ଧୁ</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count ବିଲ୍</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - ଷ୍ଟକ୍</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>ଏହି ନାମରେ ବର୍ଗ ଆଗରୁ ଅଛି</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>ସମାନ ନାମ ଓ ଫୋନ୍‌ର ସପ୍ଲାୟର ଆଗରୁ ଅଛି।</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>ଖର୍ଚ୍ଚ ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>ଷ୍ଟକ୍ IN ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>ଆପଣଙ୍କ ତାଲିକାରେ ସାମଗ୍ରୀ ବା ସେବା ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>ରାଶି *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; ନାମରେ ଆଇଟମ୍ ଆଗରୁ ଅଛି।</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>ବ୍ୟାଙ୍କ</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>ବ୍ୟାଙ୍କ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>ମୂଳ ଦାମ / ୟୁନିଟ୍</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>ମୂଳ ଖର୍ଚ୍ଚ</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>ଶାଖା ନାମ</translation>
    </message>
    <message>
        <source>CESS %</source>
        <translation>CESS %</translation>
    </message>
    <message>
        <source>CESS Rate (%)</source>
        <translation>CESS ହାର (%)</translation>
    </message>
    <message>
        <source>CESS rate</source>
        <translation>CESS ହାର</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>କାର୍ଡ</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>ବର୍ଗ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ବର୍ଗ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ନିଶ୍ଚିତ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>ଟିକସ ସହ ଖର୍ଚ୍ଚ</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>ବର୍ତ୍ତମାନ ଷ୍ଟକ୍</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>ଆଇଟମ୍ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>ସପ୍ଲାୟର ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; ହଟାଇବେ? ଏହା ଫେରାଯାଇପାରିବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>ସପ୍ଲାୟର &quot;@name&quot; ହଟାଇବେ? ଏହା ଫେରାଯାଇପାରିବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>ବିବରଣୀ *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>ବିବରଣୀ ଓ ରାଶି ଆବଶ୍ୟକ</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>ଖର୍ଚ୍ଚ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>ଆଇଟମ୍ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>ସପ୍ଲାୟର ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>ତ୍ରୁଟି: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST ବିନା (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>ଖର୍ଚ୍ଚ ବର୍ଗ</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST ରାଶି</translation>
    </message>
    <message>
        <source>GST Rate</source>
        <translation>GST ହାର</translation>
    </message>
    <message>
        <source>GST Rate (%)</source>
        <translation>GST ହାର (%)</translation>
    </message>
    <message>
        <source>GST rate</source>
        <translation>GST ହାର</translation>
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
        <translation>HSN/SAC କୋଡ୍</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value</source>
        <translation>HSN: @hsnSacCode • ₹ @sellingPrice • @gstRate% GST@value</translation>
    </message>
    <message>
        <source>ITEM NAME</source>
        <translation>ଆଇଟମ୍ ନାମ</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST ସହ (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>ଷ୍ଟକ୍</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>ଷ୍ଟକ୍ ଇତିହାସ</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>ଇନଭଏସ୍‌ରେ ବିକ୍ରି</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>ଇନଭଏସ୍ ନଂ.</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>ଅନ୍ୟ ଆଇଟମ୍ ଥିବା ଇନଭଏସ୍ ଏଠାରେ ଦେଖାଯାଏ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>ଏହି ଆଇଟମ୍ ଥିବା ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>ଆଇଟମ୍ ତାଲିକା</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>ଆଇଟମ୍ ଇନଭଏସ୍ ଇତିହାସ</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>ଆଇଟମ୍ ନାମ</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>ଆଇଟମ୍ ନାମ</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>ଆଇଟମ୍ ମୋଟ</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>ଆଇଟମ୍ ମୂଲ୍ୟ</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>ସାମଗ୍ରୀ, ସେବା ଓ ଟିକସ ହାର ପରିଚାଳନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>ଆପଣଙ୍କ ସପ୍ଲାୟର ଓ ବିକ୍ରେତା ପରିଚାଳନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>ନୂଆ ବର୍ଗର ନାମ</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>କୌଣସି ଖର୍ଚ୍ଚ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName ପାଇଁ ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ଇନଭଏସ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ଆଇଟମ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>କୌଣସି କାରବାର ଇତିହାସ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>କେବଳ ବଛା ଆଇଟମ୍‌ର ପରିମାଣ ଓ ଦାମ ଦେଖାଯାଏ।</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>ପେମେଣ୍ଟ</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>ଫୋନ୍: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>ସାମଗ୍ରୀ ଓ ସେବା</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>କିଣା (GST ବିନା)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>କିଣା (GST ସହ)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>କିଣା ଦାମ</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>କିଣା ଦାମ</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>ବିକ୍ରି ପରିମାଣ</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>ରେଫ୍: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>ରେଫରେନ୍ସ / ନୋଟ୍</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>ପୁନଃ ଅର୍ଡର ସ୍ତର</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>ବିକ୍ରି ଦାମ</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>ଟିକସ ସହ ବିକ୍ରି ଦାମ</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>ନାମ ବା HSN/SAC କୋଡ୍‌ରେ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>ଖର୍ଚ୍ଚ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>ସପ୍ଲାୟର ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>ବିକ୍ରି (GST ବିନା)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>ବିକ୍ରି (GST ସହ)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>ବିକ୍ରି ଦାମ</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>ଆଇଟମ୍ ବଦଳାଇବା ବେଳେ ବିକ୍ରି ଦାମ ଖାଲି ରହିପାରିବ ନାହିଁ। ଦାମ ଦିଅନ୍ତୁ ବା ବାତିଲ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>ରାଜ୍ୟ କୋଡ୍</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>ଷ୍ଟକ୍ ଯୋଡ଼ାଗଲା</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>ସପ୍ଲାୟର ନାମ</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>କରଯୋଗ୍ୟ: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>ଏହି ଆଇଟମ୍ ଆଉ ତାଲିକାରେ ନାହିଁ</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>ଏହି ଆଇଟମ୍ @count କିଣା ଲାଇନରେ ବ୍ୟବହୃତ।</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>ମୋଟ ଖର୍ଚ୍ଚ</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>ବ୍ୟବସାୟ ଖର୍ଚ୍ଚ ଦେଖନ୍ତୁ ଓ ପରିଚାଳନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>ବର୍ଗ ବିନା</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>ୟୁନିଟ୍ (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>ଅଜଣା ଗ୍ରାହକ</translation>
    </message>
    <message>
        <source> + @cessRate% CESS</source>
        <translation> + @cessRate% CESS</translation>
    </message>
    <message>
        <source>
Ref: @referenceId</source>
        <translation>
ରେଫ୍: @referenceId</translation>
    </message>
    <message>
        <source>Manage company profile, backups and app information</source>
        <translation>କମ୍ପାନୀ ପ୍ରୋଫାଇଲ, ବ୍ୟାକଅପ ଓ ଆପ ସୂଚନା ପରିଚାଳନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>କମ୍ପାନୀ ପ୍ରୋଫାଇଲ</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>ବ୍ୟବସାୟ ବିବରଣୀ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>କମ୍ପାନୀ ନାମ, GST, ଯୋଗାଯୋଗ ଓ ଠିକଣା ବଦଳାନ୍ତୁ@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>ଆପ</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>ସଂସ୍କରଣ ସୂଚନା</translation>
    </message>
    <message>
        <source>ZUB Desktop v@version</source>
        <translation>ZUB ଡେସ୍କଟପ v@version</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>ନୂଆ ସଂସ୍କରଣ</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>ଅପଡେଟ ଯାଞ୍ଚ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>ନୂଆ ସଂସ୍କରଣ ଅଛି କି ଯାଞ୍ଚ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>ସେବା ସର୍ତ୍ତାବଳୀ</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>ସଫ୍ଟୱେର ବ୍ୟବହାର ନିୟମ ଦେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>ଡାଟା ପରିଚାଳନା</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>ଡାଟା ବ୍ୟାକଅପ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>ଆପଣଙ୍କ ସମସ୍ତ ଡାଟାର ଏନକ୍ରିପ୍ଟେଡ .zubbak ଫାଇଲ ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>ଡାଟା ଫେରାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>ପୂର୍ବରୁ ସେଭ ହୋଇଥିବା ବ୍ୟାକଅପ ଫାଇଲରୁ ଫେରାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>ବ୍ୟାକଅପ ପାସୱାର୍ଡ</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>ଆପଣଙ୍କ ବ୍ୟାକଅପ ଏନକ୍ରିପ୍ଟ କରିବାକୁ ଏକ ଦୃଢ଼ ପାସୱାର୍ଡ ଦିଅନ୍ତୁ। ଫେରାଇବା ପାଇଁ ଏହା ଦରକାର ହେବ।</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>ଏନକ୍ରିପ୍ଟେଡ ବ୍ୟାକଅପ ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>ଏନକ୍ରିପ୍ଟେଡ ବ୍ୟାକଅପ (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>ଏନକ୍ରିପ୍ଟେଡ ବ୍ୟାକଅପ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>ଫେରାଇବା ପାସୱାର୍ଡ</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>ଏହି ବ୍ୟାକଅପ ଏନକ୍ରିପ୍ଟ କରିବାରେ ବ୍ୟବହୃତ ପାସୱାର୍ଡ ଦିଅନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>ବ୍ୟାକଅପ ପୂର୍ବାବଲୋକନ</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>ଚେତାବନୀ: ଏହା ZUB ର ବର୍ତ୍ତମାନ ଡାଟାକୁ ଏହି ବ୍ୟାକଅପରେ ବଦଳାଇଦେବ।</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>ଫେରାଇବା ଆରମ୍ଭ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>ପାସୱାର୍ଡ</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>ପାସୱାର୍ଡ ଲୁଚାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>ପାସୱାର୍ଡ ଦେଖାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>ପାସୱାର୍ଡ ପୁଣି ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · ଆପଣଙ୍କ Google ଖାତାରେ ସେଭ ହେଉଛି...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · ଏପର୍ଯ୍ୟନ୍ତ Google ଖାତାରେ ସେଭ ହୋଇନାହିଁ (ପୁଣି ଚେଷ୍ଟା ହେବ)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · ଆପଣଙ୍କ Google ଖାତାରେ ସେଭ ହୋଇଛି</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>କେବେ ନୁହେଁ</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>ଦୁଇଟି ପାସୱାର୍ଡ ମେଳ ଖାଉନାହିଁ</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>ଏନକ୍ରିପ୍ଟେଡ ବ୍ୟାକଅପ ଏଠାରେ ସେଭ ହେଲା: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>ତ୍ରୁଟି: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>ଡାଟା ସଫଳତାର ସହ ଫେରିଆସିଛି।</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>ବ୍ୟାକଅପ ଫେରିଲା, କିନ୍ତୁ ଡାଟା ପୁଣି ଲୋଡ ହେଲାନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>କମ୍ପାନୀ: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>ବ୍ୟାକଅପ ଫର୍ମାଟ: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>ତିଆରି: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>ଟେବୁଲ: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>ମୋଟ ଧାଡ଼ି: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>ପେମେଣ୍ଟ</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ବ୍ୟବହାରକାରୀ</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>ବ୍ୟାକଅପ ଫାଇଲ ପଢ଼ିହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>ବ୍ୟାକଅପ ଫାଇଲ 2 GiB ରୁ ବଡ଼।</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>ଏହି ବ୍ୟାକଅପରେ ଆପର ନୂଆ ସଂସ୍କରଣର ଟେବୁଲ ଅଛି: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>ଏହି ବ୍ୟାକଅପ ଏହି ଡାଟାବେସ ସହ ମେଳ ଖାଉନାହିଁ: ଟେବୁଲ @table ରେ କଲମ @column ନାହିଁ।</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>ଏହି ବ୍ୟାକଅପ ଖରାପ: @table ର ଧାଡ଼ି @row ଏକ ନଥିବା ରେକର୍ଡକୁ ଦର୍ଶାଉଛି।</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>ଏହି ବ୍ୟାକଅପ Tarvellon ର ନୂଆ ସଂସ୍କରଣରେ ତିଆରି। ଦୟାକରି Tarvellon ଅପଡେଟ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>ଭୁଲ ପାସୱାର୍ଡ କିମ୍ବା ଖରାପ ବ୍ୟାକଅପ ଫାଇଲ।</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>ଡାଟାବେସ ସଂଯୁକ୍ତ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>ଆକାଉଣ୍ଟ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>ଆକାଉଣ୍ଟ ହଟାଇବା ସ୍ଥାୟୀ ଏବଂ ଏହାକୁ ଫେରାଇ ହେବ ନାହିଁ। ପ୍ରଥମେ ଆପଣଙ୍କ ଡାଟା ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ — ହଟାଇବା ପରେ ଏହା ଆଉ ଫେରି ମିଳିବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>କ&apos;ଣ କ&apos;ଣ ହଟିବ</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>ଆପଣଙ୍କ Tarvellon ଆକାଉଣ୍ଟ ଓ ଏହାର Google ସାଇନ୍-ଇନ୍ ଲିଙ୍କ</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>ଅନଲାଇନରେ ରଖାଯାଇଥିବା ବ୍ୟବସାୟ ତଥ୍ୟ (କମ୍ପାନୀ ନାମ, GSTIN, ଠିକଣା, ଫୋନ୍, ଇମେଲ୍)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>ଏହି ଡିଭାଇସରେ ବ୍ୟବସାୟର ସବୁ ଡାଟା: ଗ୍ରାହକ, ବିଲ୍, ସାମଗ୍ରୀ, ଷ୍ଟକ୍, ପେମେଣ୍ଟ, ଖର୍ଚ୍ଚ ଓ ଦରମା</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>କ&apos;ଣ ରହିବ: ୱାଲେଟ୍ ଟପ୍-ଅପ୍ ଓ ମେସେଜ୍ ଚାର୍ଜର ରେକର୍ଡ, ଆପଣଙ୍କ ଗ୍ରାହକଙ୍କ ତଥ୍ୟ ବିନା, ଭାରତୀୟ କର ଆଇନ ଯେତେଦିନ ଚାହେଁ। ଆପଣ ସେଭ୍ କରିଥିବା ବ୍ୟାକଅପ୍ ଫାଇଲ୍ ଓ Google Drive ର ବ୍ୟାକଅପ୍ ହଟିବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>ଆପଣଙ୍କ ଡାଟା ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>ଆପଣଙ୍କ ସବୁ ଡାଟାର ଏକ ଏନକ୍ରିପ୍ଟେଡ୍ ବ୍ୟାକଅପ୍ ଫାଇଲ୍ (.zubbak) ସେଭ୍ କରନ୍ତୁ। ପାସୱାର୍ଡ ସାବଧାନରେ ରଖନ୍ତୁ — Tarvellon ରେ ବ୍ୟାକଅପ୍ ଫେରାଇବାକୁ ଏହା ଲାଗିବ।</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>ବ୍ୟାକଅପ୍ ସେଭ୍ ହେଲା: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>ପୁଣି ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>ବ୍ୟାକଅପ୍ ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>ଆପଣଙ୍କ ଆକାଉଣ୍ଟ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>ନିଶ୍ଚିତ କରିବାକୁ @confirmationWord ଲେଖନ୍ତୁ। ଆପଣଙ୍କ ଆକାଉଣ୍ଟ ଓ ଏହି ଡିଭାଇସର ଡାଟା ତୁରନ୍ତ ହଟିଯିବ।</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>ପ୍ରଥମେ ଆପଣଙ୍କ ଡାଟା ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ। ବ୍ୟାକଅପ୍ ସେଭ୍ ହେବା ପରେ ହିଁ ହଟାଇ ପାରିବେ।</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>ନିଶ୍ଚିତ କରିବାକୁ @confirmationWord ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>ହଟାଯାଉଛି...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>ମୋ ଆକାଉଣ୍ଟ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>ୱାଲେଟରେ ବାଲାନ୍ସ କମ୍</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>ଟଙ୍କା ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>ୱାଲେଟ୍ ବାଲାନ୍ସ</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>ୱାଲେଟ୍ ଅଟକାଯାଇଛି — ସପୋର୍ଟ ସହ ଯୋଗାଯୋଗ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>ପେମେଣ୍ଟ ପେଜ୍ ପୁଣି ଖୋଲନ୍ତୁ</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>ପେମେଣ୍ଟ ଲିଙ୍କ କପି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>ୱାଲେଟରେ ଟଙ୍କା ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>ରାଶି (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>ଆପଣ ଦେବେ</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>ପେମେଣ୍ଟ ଗେଟୱେ ଚାର୍ଜ</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>ୱାଲେଟରେ ଯୋଡ଼ି ହେବ</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>ଆପଣଙ୍କ ବ୍ରାଉଜରରେ Razorpay ର ସୁରକ୍ଷିତ ପେମେଣ୍ଟ ପେଜ୍ ଖୋଲିବ। କୌଣସି ୱେବସାଇଟରେ ସାଇନ୍-ଇନ୍ ଦରକାର ନାହିଁ। UPI, କାର୍ଡ କିମ୍ବା ନେଟ୍ ବ୍ୟାଙ୍କିଂରେ ପେମେଣ୍ଟ କରନ୍ତୁ; ବାଲାନ୍ସ ଏଠାରେ ନିଜେ ଅପଡେଟ୍ ହେବ।</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>ପେମେଣ୍ଟକୁ ଯାଆନ୍ତୁ</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>ୱାଲେଟ୍ କାରବାର</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>ମେସେଜ୍ ଇତିହାସ</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ୱାଲେଟ୍ କାରବାର ନାହିଁ।
ଆରମ୍ଭ କରିବାକୁ ଟଙ୍କା ଯୋଡନ୍ତୁ।</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ମେସେଜ୍ ପଠାଯାଇନାହିଁ।
ଏକ ବିଲ୍ ଖୋଲି ପଠାନ୍ତୁ ବଟନ୍ ବ୍ୟବହାର କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp ବିଲ୍ ଓ ରିମାଇଣ୍ଡର ମେସେଜ୍ ପାଇଁ ପ୍ରିପେଡ୍ ବାଲାନ୍ସ</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>ସର୍ଭର ସହ ଯୋଗାଯୋଗ ହୋଇପାରିଲା ନାହିଁ। ଆପଣଙ୍କ ଇଣ୍ଟରନେଟ୍ ସଂଯୋଗ ଯାଞ୍ଚ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>ପ୍ରଥମେ ସେଟିଂସରେ Google ଆକାଉଣ୍ଟ ଯୋଡନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>ୱାଲେଟ୍ ସେବା ସହ ଯୋଗାଯୋଗ ହୋଇପାରିଲା ନାହିଁ। ଇଣ୍ଟରନେଟ୍ ସଂଯୋଗ ଯାଞ୍ଚ କରି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>ପ୍ରଥମେ Google ସହ ସାଇନ୍ ଇନ୍ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>ୱାଲେଟ୍ ସେବାରୁ ଭୁଲ ଅର୍ଡର ମିଳିଲା। ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>ଏହି ବିଲ୍ ବାତିଲ୍ ହୋଇଛି।</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>ଗ୍ରାହକଙ୍କ ଫୋନ୍ ନମ୍ବର ନାହିଁ</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>ଗ୍ରାହକଙ୍କ ଫୋନ୍ ନମ୍ବର ଠିକ୍ ନୁହେଁ</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>ପଠାଇବା ପୂର୍ବରୁ ବିଲ୍ ସେଭ୍ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>ଏହି ମେସେଜ୍ ଏବେ ବି ପଠାଯାଉଛି। ପୁଣି ପଠାଇବା ପୂର୍ବରୁ ଏକ ମିନିଟ ପରେ ୱାଲେଟ୍ ଓ ମେସେଜ୍ ଦେଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>ମେସେଜ୍ ପଠାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>ଏହି ଫୋନ୍ ନମ୍ବର WhatsApp ରେ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>ଏବେ ବହୁତ ମେସେଜ୍ ଯାଉଛି। ଏକ ମିନିଟ ପରେ ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>ଏବେ WhatsApp ରେ ପଠାଇବା ଉପଲବ୍ଧ ନାହିଁ। ପରେ ଚେଷ୍ଟା କରନ୍ତୁ କିମ୍ବା ସପୋର୍ଟ ସହ ଯୋଗାଯୋଗ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>ଅଟୋ ରିମାଇଣ୍ଡର: @sent ପଠାଗଲା, @already ଆଜି ଆଗରୁ ପଠାଯାଇଛି</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, ଅଟକିଲା — ୱାଲେଟ୍ ବାଲାନ୍ସ କମ୍</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count ବିଫଳ</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — ଅଟକିଲା: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>ଅଟୋ ବ୍ୟାକଅପ୍</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>ଡ୍ରାଇଭ୍</translation>
    </message>
    <message>
        <source>session</source>
        <translation>ସେସନ୍</translation>
    </message>
    <message>
        <source>database</source>
        <translation>ଡାଟାବେସ୍</translation>
    </message>
    <message>
        <source>google link</source>
        <translation>Google ଲିଙ୍କ</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>ପସନ୍ଦ ସେଟିଂସ୍</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>ୱାଲେଟ୍ କ୍ୟାସ୍</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>ବିଲିଂ</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>କ୍ରୟ</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>ଦରମା</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ ଉପଲବ୍ଧ ନାହିଁ</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>ସେଟିଂସରେ ଚାଲୁ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>ୱାଲେଟ୍ ବାଲାନ୍ସ କମ୍</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>ପଠାଯାଉଛି...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>ଏହି ମେସେଜ୍ ପାଇଁ @formatPaise ଦରକାର, କିନ୍ତୁ ଆପଣଙ୍କ ୱାଲେଟରେ @formatPaise2 ଅଛି। ଆଗକୁ ବଢ଼ିବାକୁ ଅତି କମ୍ରେ @formatPaise3 ଯୋଡନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>ଦୟାକରି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>ଗ୍ରାହକ</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name ଙ୍କୁ ପେମେଣ୍ଟ ରିମାଇଣ୍ଡର ପଠାଗଲା (@price ଲାଗିଲା)।</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name ଙ୍କୁ ବିଲ୍ ତଥ୍ୟ ପଠାଗଲା (@price ଲାଗିଲା)।</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>ଏହି ବିଲର ରିମାଇଣ୍ଡର ଆଜି ଚାଲିଯାଇଛି। କାଲି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>ରାଶି ଆପଣଙ୍କ ୱାଲେଟକୁ ଫେରିଗଲା।</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>ପେମେଣ୍ଟ ରିମାଇଣ୍ଡର ପଠାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>ଥରକେ ସର୍ବାଧିକ @formatPaise ଯୋଡ଼ିହେବ।</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>ଅତି କମ୍ରେ @formatPaise ଦିଅନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>ୱାଲେଟ୍ ସ୍କ୍ରିନରେ &quot;ପେମେଣ୍ଟ ଲିଙ୍କ କପି କରନ୍ତୁ&quot; ବ୍ୟବହାର କରି ଯେକୌଣସି ବ୍ରାଉଜରରେ ଖୋଲନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>ଆପଣଙ୍କ ୱାଲେଟରେ Rs. @value ଯୋଡ଼ି ହେଲା।</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;ପେମେଣ୍ଟ ଲିଙ୍କ କପି କରନ୍ତୁ&quot; ବ୍ୟବହାର କରି ଯେକୌଣସି ବ୍ରାଉଜରରେ ଖୋଲନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise ପେମେଣ୍ଟ କରିବାକୁ ଏହାକୁ ଯେକୌଣସି ବ୍ରାଉଜରରେ ପେଷ୍ଟ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / ମେସେଜ୍</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>ପେମେଣ୍ଟ ପ୍ରସ୍ତୁତ ହେଉଛି...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>ବ୍ରାଉଜରରେ ପେମେଣ୍ଟକୁ ଅପେକ୍ଷା...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>ସର୍ବନିମ୍ନ @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>ଟଙ୍କା ଯୋଡ଼ାଗଲା (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>ମେସେଜ୍ ପଠାଗଲା@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>ରିଫଣ୍ଡ — ମେସେଜ୍ ଗଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>ସପୋର୍ଟ ଠିକ୍ କଲା</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>ବାଲାନ୍ସ @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon ର ଏହି ସଂସ୍କରଣରେ ଏପର୍ଯ୍ୟନ୍ତ ବ୍ୟାକଅପ୍ ସେଭ୍ କରିହେବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>ଆପଣଙ୍କ ମେସେଜ୍ ୱାଲେଟ୍ ଓ ସେଥିରେ ଥିବା ବାଲାନ୍ସ</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>ଆପଣଙ୍କ ମେସେଜ୍ ୱାଲେଟ୍ — @formatPaise ବାଲାନ୍ସ ଚାଲିଯିବ। ଏଥିରେ ସାହାଯ୍ୟ ଦରକାର ହେଲେ ହଟାଇବା ପୂର୍ବରୁ @email କୁ ଇମେଲ୍ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>ଆପଣଙ୍କ ମେସେଜ୍ ୱାଲେଟ୍</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>ସର୍ଭର ସହ ଯୋଗାଯୋଗ ହୋଇପାରିଲା ନାହିଁ। ଇଣ୍ଟରନେଟ୍ ସଂଯୋଗ ଯାଞ୍ଚ କରି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>ଆପଣଙ୍କ ଅନଲାଇନ୍ ଆକାଉଣ୍ଟ ହଟିଗଲା, କିନ୍ତୁ ଏହି କମ୍ପ୍ୟୁଟରରୁ ସବୁ ହଟିପାରିଲା ନାହିଁ: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>ଆପଣଙ୍କ ଆକାଉଣ୍ଟ ଓ ଏହି ଡିଭାଇସର ଡାଟା ହଟାଇ ଦିଆଗଲା।</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>ଷ୍ଟକରେ: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl" ସହ କୌଣସି ଆଇଟମ୍ ମିଳିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>ବର୍ତ୍ତମାନ ଷ୍ଟକ୍ @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>କିଣା ଦାମ / ୟୁନିଟ୍</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>କରଯୋଗ୍ୟ ରାଶି</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST ରାଶି</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>ପରେ ଷ୍ଟକ୍</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>ସପ୍ଲାୟର ଇମ୍ପୋର୍ଟ ହେଲେ ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>ଆଇଟମ୍ ଇମ୍ପୋର୍ଟ ହେଲା ନାହିଁ: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count ସପ୍ଲାୟର ଇମ୍ପୋର୍ଟ ହେଲେ</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ଷ୍ଟକ୍ ଆଇଟମ୍ ନାହିଁ</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>ପ୍ରଥମେ ଆପଣଙ୍କ କ୍ୟାଟାଲଗରେ ପ୍ରଡକ୍ଟ ଯୋଡ଼ନ୍ତୁ, ତା&apos;ପରେ ଏଠାରେ ତାର ଷ୍ଟକ୍ ଲେଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>କେଉଁ ଆଇଟମ୍ ଆସିଛି?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>ଆଇଟମ୍ ନାମ ବା HSN ଖୋଜନ୍ତୁ</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>ଆସିଥିବା ପରିମାଣ</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>ଷ୍ଟକରେ ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>ଦୟାକରି ଅପେକ୍ଷା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>ଇମ୍ପୋର୍ଟ / ଟେମ୍ପଲେଟ୍</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>ଟେମ୍ପଲେଟ୍ ଡାଉନଲୋଡ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel ରୁ ଇମ୍ପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>ଏକ୍ସପୋର୍ଟ / Excel ଖୋଲନ୍ତୁ</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel ୱର୍କବୁକ୍ (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>ରିମାଇଣ୍ଡର ପଠାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>ରିମାଇଣ୍ଡର ପଠାଇବାକୁ ଇଣ୍ଟରନେଟ୍ ସହ ଯୋଡ଼ନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>ପ୍ରଥମେ ସେଟିଂସରେ WhatsApp ମେସେଜ୍ ଚାଲୁ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>ପେମେଣ୍ଟ ରିମାଇଣ୍ଡର ପଠାଇବେ?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>@count ବକେୟା ବିଲକୁ ଏଥିରେ ରିମାଇଣ୍ଡର ଯିବ: @channels.

ସର୍ବାଧିକ ଖର୍ଚ୍ଚ: ୱାଲେଟରୁ ₹@cost (ଆଜି ପୂର୍ବରୁ ରିମାଇଣ୍ଡର ପାଇଥିବା ବିଲ ମାଗଣାରେ ଛାଡ଼ି ଦିଆଯାଏ)।</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ପଠାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>ରିମାଇଣ୍ଡର ପଠାଯାଉଛି...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total ମଧ୍ୟରୁ @done ମେସେଜ୍ ହୋଇଗଲା</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent ପଠାଗଲା, @already ଆଜି ପୂର୍ବରୁ ପଠାଯାଇଛି</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count ଏବେ ବି ପଠାଯାଉଛି</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count ର ଫୋନ୍ ନମ୍ବର ଠିକ୍ ନୁହେଁ</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — ବନ୍ଦ ହେଲା: ୱାଲେଟ୍ ବାଲାନ୍ସ କମ୍</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>ରିମାଇଣ୍ଡର ବନ୍ଦ ହେଲା: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 ପାର୍ଟି</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 ଆଇଟମ</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count ଆଇଟମ</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>ବର୍ଷ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>କଷ୍ଟମାଇଜ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>ଇନଭଏସ୍ ତାଲିକା କଷ୍ଟମାଇଜ୍ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>ଛୋଟ ଧାଡ଼ି</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>ଗୋଟିଏ ସ୍କ୍ରିନରେ ପ୍ରାୟ 5–8 ଇନଭଏସ୍</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>ଟିକସ ବିବରଣୀ ଦେଖାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>ଟିକସଯୋଗ୍ୟ ମୂଲ୍ୟ ଓ GST ରାଶି</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>ପେମେଣ୍ଟ ବିବରଣୀ ଦେଖାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>ଦେଇଥିବା ରାଶି ଓ ବାକି</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>ହୋଇଗଲା</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive ପ୍ରସ୍ତୁତ</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive ଯୋଡ଼ା ହୋଇଛି</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive ଯୋଡ଼ା ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>ସ୍ୱୟଂଚାଳିତ ଏନକ୍ରିପ୍ଟେଡ ବ୍ୟାକଅପ ପାଇଁ Google Drive ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  ଶେଷ: @last  ପରବର୍ତ୍ତୀ: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>ପୁରୁଣା ବ୍ୟାକଅପ Google Drive ରୁ ହଟାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ବନ୍ଦ</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB ଖୋଲା ଥିବାବେଳେ @autoBackupFrequency ଚାଲେ</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>ସ୍ୱୟଂଚାଳିତ ବ୍ୟାକଅପ @autoBackupFrequency ହୁଏ</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>ଅନଲାଇନ ବ୍ୟାକଅପ ଓ WhatsApp ମେସେଜ ପାଇଁ ଆପଣଙ୍କ Google ଖାତା ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email ସହ ଯୋଡ଼ା — ବଦଳାଇବାକୁ ଟ୍ୟାପ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency ଏନକ୍ରିପ୍ଟେଡ ବ୍ୟାକଅପ ପ୍ରସ୍ତୁତ।</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>ସ୍ୱୟଂଚାଳିତ ବ୍ୟାକଅପ ପାଇଁ ବ୍ୟାକଅପ ପାସୱାର୍ଡ ସେଟ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google ଖାତା ସୂଚନା ଏହି ଡିଭାଇସରୁ ହଟାଗଲା।</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>ଏନକ୍ରିପ୍ଟେଡ ବ୍ୟାକଅପ Google Drive କୁ ଅପଲୋଡ ହେଲା।</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>ଗୋଟିଏ Google Drive ବ୍ୟାକଅପ ଆଗରୁ ଚାଲିଛି।</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>ଆପଣଙ୍କ Google Drive ରେ କୌଣସି ବ୍ୟାକଅପ ଫାଇଲ ମିଳିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>ବ୍ୟାକଅପ @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type ବ୍ୟାକଅପ - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>ଆପ ଚାଲୁଥିବାବେଳେ ZUB @frequencyLabel Google Drive ରେ ବ୍ୟାକଅପ ନେବ।</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>ସ୍ୱୟଂଚାଳିତ Google Drive ବ୍ୟାକଅପ ବନ୍ଦ ଅଛି।</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>ସ୍ୱୟଂଚାଳିତ Google Drive ବ୍ୟାକଅପ ଏବେ @frequency ହେବ।</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>ପରବର୍ତ୍ତୀ Google Drive ବ୍ୟାକଅପ ନୂଆ ପାସୱାର୍ଡରେ ହେବ।</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>ପ୍ରତିଦିନ</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>ସେଟ ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive ବ୍ୟାକଅପ ଅପଲୋଡ ହେଉଛି...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>ଦୈନିକ Google Drive ବ୍ୟାକଅପ ଚାଲିଛି...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>ସାପ୍ତାହିକ Google Drive ବ୍ୟାକଅପ ଚାଲିଛି...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>ମାସିକ Google Drive ବ୍ୟାକଅପ ଚାଲିଛି...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>ଦୈନିକ Google Drive ବ୍ୟାକଅପ ସମ୍ପୂର୍ଣ୍ଣ।</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>ସାପ୍ତାହିକ Google Drive ବ୍ୟାକଅପ ସମ୍ପୂର୍ଣ୍ଣ।</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>ମାସିକ Google Drive ବ୍ୟାକଅପ ସମ୍ପୂର୍ଣ୍ଣ।</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive ବ୍ୟାକଅପ ସମ୍ପୂର୍ଣ୍ଣ।</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>ଦୈନିକ Google Drive ବ୍ୟାକଅପ ହୋଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>ସାପ୍ତାହିକ Google Drive ବ୍ୟାକଅପ ହୋଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>ମାସିକ Google Drive ବ୍ୟାକଅପ ହୋଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive ବ୍ୟାକଅପ ହୋଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive ବ୍ୟାକଅପ</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>ଅଟୋ ବ୍ୟାକଅପ</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>ବ୍ୟାକଅପ କେତେଥର</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>ବ୍ୟାକଅପ କେତେଥର</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google ଖାତା ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google ଖାତା ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>ସେଭ ହୋଇଥିବା Drive ସୂଚନା ଏହି ଡିଭାଇସରୁ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>ଲୁଚା ଆପ ବ୍ୟାକଅପ ପାଇଁ Google Drive ରେ ସାଇନ ଇନ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>ଏବେ ବ୍ୟାକଅପ ନିଅନ୍ତୁ</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>ଏନକ୍ରିପ୍ଟେଡ ବ୍ୟାକଅପ ସିଧା Google Drive କୁ ଅପଲୋଡ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive ରୁ ରିଷ୍ଟୋର କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>ଲୁଚା Drive ବ୍ୟାକଅପ ଡାଉନଲୋଡ କରି ରିଷ୍ଟୋର କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>ବ୍ୟାକଅପ ପାସୱାର୍ଡ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>ପରବର୍ତ୍ତୀ Drive ବ୍ୟାକଅପ ପାଇଁ ନୂଆ ପାସୱାର୍ଡ ବ୍ୟବହାର କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>ରିଷ୍ଟୋର ପାଇଁ ବ୍ୟାକଅପ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google ଖାତା</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>ଏହା ସେଭ ହୋଇଥିବା Google ସୂଚନା ଓ Drive ବ୍ୟାକଅପ ପାସୱାର୍ଡ ଏହି ଡିଭାଇସରୁ ହଟାଇବ। Google Drive ରେ ଥିବା ବ୍ୟାକଅପ ହଟିବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google ଖାତା ବଦଳାଇବେ?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>ଏହା ଏହି ଡିଭାଇସକୁ ଯୋଡ଼ା Google ଖାତାରୁ ସାଇନ ଆଉଟ କରିବ। ମେସେଜ ୱାଲେଟ Google ଖାତାର, ତେଣୁ ଅନ୍ୟ ଖାତା ଯୋଡ଼ିଲେ ସେହି ଖାତାର ୱାଲେଟ ଆସିବ। ଏହି ଡିଭାଇସର ZUB ଡାଟା ବଦଳିବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>ଖାତା ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive ବ୍ୟାକଅପ ପାସୱାର୍ଡ ସେଟ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive ବ୍ୟାକଅପ ପାସୱାର୍ଡ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive ବ୍ୟାକଅପ ପାଇଁ ଗୋଟିଏ ପାସୱାର୍ଡ ରଖନ୍ତୁ। ଏହାକୁ ସାବଧାନରେ ରଖନ୍ତୁ, ବ୍ୟାକଅପ ରିଷ୍ଟୋର କରିବାକୁ ଏହା ଦରକାର।</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>ନୂଆ Google Drive ବ୍ୟାକଅପ ଏହି ପାସୱାର୍ଡରେ ହେବ। ପୁରୁଣା ବ୍ୟାକଅପ ପାଇଁ ଯେଉଁ ପାସୱାର୍ଡରେ ସେଗୁଡ଼ିକ ତିଆରି ହୋଇଥିଲା ତାହା ଦରକାର।</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>ମେସେଜିଂ ସେବା</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>ଆପଣଙ୍କ ୱାଲେଟ ସହ ଯୋଡୁଛି... (ଥରେ ଇଣ୍ଟରନେଟ ଦରକାର)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>ଆପଣଙ୍କ ୱାଲେଟ ବାଲାନ୍ସ ଲୋଡ ହୋଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>ବାଲାନ୍ସ: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>ସର୍ଭରରୁ ସତେଜ ହୋଇପାରିଲା ନାହିଁ। @date ରେ ସେଭ ହୋଇଥିବା ବିବରଣୀ ଦେଖାଉଛି।</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel ମେସେଜ</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>ଇନଭଏସ ବିବରଣୀ ଓ ବାକି ସତର୍କତା ପଠାନ୍ତୁ — ପ୍ରତି ମେସେଜ @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>ଉପଲବ୍ଧତା ଯାଞ୍ଚ ହୋଇପାରିଲା ନାହିଁ — ଉପରେ ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ ଦବାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>ଶୀଘ୍ର ଆସୁଛି — ଏହି ସେବା ଏବେ ଉପଲବ୍ଧ ନାହିଁ</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>ଆପଣଙ୍କ ୱାଲେଟ ବାଲାନ୍ସ ₹0। ମେସେଜ ପଠାଇବାକୁ ୱାଲେଟରେ ଅତି କମରେ @minLabel ଯୋଡନ୍ତୁ। ସେବା ଚାଲୁ ରହିବ, କିନ୍ତୁ ୱାଲେଟରେ ଯଥେଷ୍ଟ ବାଲାନ୍ସ ଥିଲେ ହିଁ ମେସେଜ ଯିବ।</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel ଯୋଡନ୍ତୁ</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>ଆପଣଙ୍କ ଇଣ୍ଟରନେଟ ସଂଯୋଗ ଯାଞ୍ଚ କରି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>ୱାଲେଟ ଖୋଲନ୍ତୁ</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>ଦୈନିକ ସ୍ୱୟଂଚାଳିତ ବାକି ସତର୍କତା</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>ଆପ ଚାଲୁଥିବା ବେଳେ, ବାକି ଥିବା ଗ୍ରାହକମାନଙ୍କୁ ଦିନକୁ ଗୋଟିଏ WhatsApp ରିମାଇଣ୍ଡର ଯାଏ। ପ୍ରତି ମେସେଜର ଶୁଳ୍କ ୱାଲେଟରୁ କଟେ।</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CA ଙ୍କୁ ପଠାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>ପଠାଉଛି…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>ଆପଣଙ୍କ CA ଙ୍କୁ ପଠାଗଲା</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>ଲିଙ୍କ କପି କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA ଙ୍କ ଇମେଲ ଠିକଣା</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>ଆପଣଙ୍କ CA ଙ୍କ ଇମେଲ ଠିକଣା ଲେଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>ଇନଭଏସ ଫାଇଲ ତିଆରି ହୋଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Drive ରେ ସାଇନ ଇନ ଦରକାର। ଏକ ବ୍ରାଉଜର ୱିଣ୍ଡୋ ଖୋଲିଥିବ — ସାଇନ ଇନ ଶେଷ କରି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Drive କୁ ଅପଲୋଡ ହୋଇପାରିଲା ନାହିଁ। ଇଣ୍ଟରନେଟ ସଂଯୋଗ ଯାଞ୍ଚ କରି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count ଇନଭଏସ · ସମସ୍ତ ଉପଲବ୍ଧ ଇନଭଏସ</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count ଇନଭଏସ · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount ଇନଭଏସ ଆପଣଙ୍କ Google Drive ର &quot;@fileName&quot; କୁ ଏକ୍ସପୋର୍ଟ ହୋଇ @caEmail ସହ ସେୟାର ହେଲା। ସେମାନଙ୍କୁ ଲିଙ୍କ ଇମେଲ କରାଯାଇଛି।</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>ସମ୍ପୂର୍ଣ୍ଣ ଇନଭଏସ ସାରାଂଶ ଓ GST ଆଇଟମ ବିବରଣୀ ଆପଣଙ୍କ ନିଜ Google Drive ରେ ଗୋଟିଏ Excel ଫାଇଲକୁ ଯାଏ ଏବଂ ଆପଣଙ୍କ CA ଙ୍କ ସହ ଗୋପନରେ ସେୟାର ହୁଏ — କେବଳ ସେମାନେ ଖୋଲିପାରିବେ, ଏବଂ Google ସେମାନଙ୍କୁ ଲିଙ୍କ ଇମେଲ କରେ।</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>ଆପଣଙ୍କ ଡାଟା ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ, ତା'ପରେ ଆପଣଙ୍କ ଆକାଉଣ୍ଟ ଓ ଏହି ଡିଭାଇସର ଡାଟା ସ୍ଥାୟୀ ଭାବେ ହଟାନ୍ତୁ</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count ଗ୍ରାହକ ଇମ୍ପୋର୍ଟ ହେଲେ</translation>
    </message>
</context>
</TS>
