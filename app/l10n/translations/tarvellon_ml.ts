<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  ബിസിനസ് ഇനി എളുപ്പം</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>വാലറ്റ് &amp; മെസേജുകൾ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>അടയ്ക്കുക</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>നാവിഗേഷൻ</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>സൈൻ ഔട്ട്</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>സൈഡ്ബാർ തുറക്കുക</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>സൈഡ്ബാർ ചെറുതാക്കുക</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>തിരികെ</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>നാവിഗേഷൻ മെനു തുറക്കുക</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>സൈൻ ഔട്ട് ചെയ്യണോ?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>ഇത് ഈ ഉപകരണത്തെ നിങ്ങളുടെ Google അക്കൗണ്ടിൽ നിന്ന് സൈൻ ഔട്ട് ചെയ്യും. നിങ്ങളുടെ ബിസിനസ് ഡാറ്റ ഈ ഉപകരണത്തിൽ തന്നെ ഉണ്ടാകും.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>കൂടുതൽ ഓപ്ഷനുകൾ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>കൂടുതൽ</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>വിൽപന</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>എസ്റ്റിമേറ്റുകൾ</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>ക്രെഡിറ്റ് നോട്ടുകൾ</translation>
    </message>
    <message>
        <source>Debit Notes</source>
        <translation>ഡെബിറ്റ് നോട്ടുകൾ</translation>
    </message>
    <message>
        <source>Pro-forma Invoices</source>
        <translation>പ്രോ-ഫോർമ ഇൻവോയ്സുകൾ</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>ഡെലിവറി ചലാനുകൾ</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>വിൽപന ഇൻവോയ്സുകൾ</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>ഇംപോർട്ട് ചെയ്ത സെയിൽസ് ഓർഡറുകൾ</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>ഇൻവോയ്സ് PDF-കൾ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>എക്സ്പോർട്ട്</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>കസ്റ്റമർമാർ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>പ്രോഡക്ടുകൾ</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>സപ്ലയർമാർ</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>പർച്ചേസ് ഓർഡറുകൾ</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സുകൾ</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>ചെലവുകൾ</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>ശമ്പളം</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>ലാഭവും നഷ്ടവും</translation>
    </message>
    <message>
        <source>GST Reports</source>
        <translation>GST റിപ്പോർട്ടുകൾ</translation>
    </message>
    <message>
        <source>Payment Ledger</source>
        <translation>പേയ്മെന്റ് ലെഡ്ജർ</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>ഓഡിറ്റ് ലോഗ്</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>ടെംപ്ലേറ്റുകൾ</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>വളരുന്ന ബിസിനസുകൾക്കായി</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>നിങ്ങളുടെ ബിസിനസ് നടത്താൻ
എളുപ്പവഴി.</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>വിൽപന, സ്റ്റോക്ക്, പേയ്മെന്റ്, റിപ്പോർട്ട് എല്ലാം ഒരിടത്ത് — നിങ്ങൾക്ക് കസ്റ്റമർമാരിൽ ശ്രദ്ധിക്കാം.</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>പണമൊഴുക്ക്</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>നിങ്ങളുടെ വർക്ക്സ്പേസ് തുറക്കുന്നു</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>വീണ്ടും ശ്രമിക്കുക</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>നിങ്ങളുടെ ബിസിനസ് ഡാറ്റ ഈ ഉപകരണത്തിൽ തന്നെ ഉണ്ടാകും.</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>ബിസിനസ് പ്രൊഫൈൽ</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>സ്വാഗതം! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>നിങ്ങളുടെ ബിസിനസ്</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>രണ്ട് എളുപ്പ ഘട്ടങ്ങൾ മാത്രം, പിന്നെ ആദ്യ ഇൻവോയ്സ് ഉണ്ടാക്കാം.</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>ഈ വിവരങ്ങൾ നിങ്ങളുടെ ഓരോ ഇൻവോയ്സിലും അച്ചടിക്കും.</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>ബിസിനസ് വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>പേര്, GSTIN, വിലാസം</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>പേയ്മെന്റ് വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI &amp; ബാങ്ക് · ഐച്ഛികം</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>ഈ കമ്പ്യൂട്ടറിൽ സേവ് ചെയ്തു. ക്രമീകരണങ്ങളിൽ എപ്പോൾ വേണമെങ്കിലും മാറ്റാം.</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>ഘട്ടം @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>നിങ്ങളുടെ ബിസിനസിനെക്കുറിച്ച് പറയൂ</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>കസ്റ്റമർമാർ നിങ്ങൾക്ക് എങ്ങനെ പണം നൽകുന്നു?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>ഇത് നിങ്ങളുടെ ഇൻവോയ്സുകളുടെ മുകളിൽ കാണാം.</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>ഐച്ഛികം. കസ്റ്റമർമാർക്ക് എളുപ്പത്തിൽ പണം നൽകാൻ ഇൻവോയ്സിൽ അച്ചടിക്കും. പിന്നീട് ചേർക്കാൻ ഒഴിച്ചിടുക.</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>ബിസിനസിന്റെ പേര്</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>ഉദാ. ശർമ ട്രേഡേഴ്സ്</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST രജിസ്ട്രേഷൻ ഇല്ലെങ്കിൽ ഒഴിച്ചിടുക</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ഫോൺ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ഇമെയിൽ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>വിലാസം</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>കട / കെട്ടിടം, തെരുവ്, പ്രദേശം</translation>
    </message>
    <message>
        <source>City</source>
        <translation>നഗരം</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>പിൻകോഡ്</translation>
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
        <translation>ഉദാ. </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>ബാങ്ക് അക്കൗണ്ട്</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>ബാങ്കിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>അക്കൗണ്ട് നമ്പർ</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC കോഡ്</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>ബ്രാഞ്ച്</translation>
    </message>
    <message>
        <source>State</source>
        <translation>സംസ്ഥാനം</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>നിങ്ങളുടെ സംസ്ഥാനം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>നിങ്ങളുടെ GSTIN-ൽ നിന്ന് പൂരിപ്പിച്ചു</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>തുടരുക</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>സജ്ജീകരണം പൂർത്തിയാക്കുക</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>മാറ്റങ്ങൾ സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>ഇൻവോയ്സ് പ്രിവ്യൂ: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ഫയലുകൾ (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF പേജുകൾ</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>പേജ് @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF തയ്യാറാക്കുന്നു…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF ഉണ്ടാക്കാനായില്ല</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>വീണ്ടും ശ്രമിക്കുക</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count പേജുകൾ</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>പേപ്പർ</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>പേജ് വലുപ്പം</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>തിരശ്ചീനം (ലാൻഡ്സ്കേപ്പ്)</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>ഇങ്ങനെ സേവ് ചെയ്യുക…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>പ്രിന്റ്</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>പുതിയ ഇൻവോയ്സ്</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>ഇൻവോയ്സ് തീയതി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>ഇൻവോയ്സ് പരിശോധിക്കുക</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>ഐറ്റങ്ങൾ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>വിവരണം</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>അളവ്</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>നിരക്ക്</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ആകെ</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>മൊത്തം തുക</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>പേയ്മെന്റ് വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>ലഭിച്ച തുക</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>രീതി</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>സ്റ്റോക്ക് അപ്ഡേറ്റ് ചെയ്ത് PDF ഉണ്ടാക്കുക.</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>ഉറപ്പിച്ച് സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>കസ്റ്റമറെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>പേര്, ഫോൺ അല്ലെങ്കിൽ വിലാസം കൊണ്ട് തിരയുക...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>കസ്റ്റമർമാരെ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>കസ്റ്റമറെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>പുതിയത് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>ബിൽ ആർക്ക്</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>ഐറ്റങ്ങൾ ചേർക്കും മുൻപ് കസ്റ്റമറെ തിരഞ്ഞെടുക്കുക, എങ്കിലേ ശരിയായ സംസ്ഥാനം അനുസരിച്ച് നികുതി കണക്കാക്കൂ.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>കസ്റ്റമർ</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>വിതരണ സ്ഥലം</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>പേര് അല്ലെങ്കിൽ GSTIN കൊണ്ട് കസ്റ്റമറെ തിരയുക</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>അളവും വിലയും മാറ്റുക</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>ഐറ്റം നീക്കുക</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>നികുതി ബാധകം</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>ഇതുവരെ ഐറ്റങ്ങൾ ചേർത്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>ബിൽ ആർക്ക്</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>ഐറ്റങ്ങൾ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>പരിശോധന</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>ഐറ്റങ്ങൾ നീക്കുക</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>സേവ് ചെയ്യും മുൻപ് നികുതി, ആകെ, പേയ്മെന്റ് പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>മൊത്തം തുക</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>ഇൻവോയ്സ് തീയതി</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>ഇൻവോയ്സ് പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>ഇൻവോയ്സ് ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>സേവ് ചെയ്താൽ സ്റ്റോക്ക് അപ്ഡേറ്റ് ആകും, ഇൻവോയ്സ് പ്രിവ്യൂ തുറക്കും.</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>ഐറ്റം തിരഞ്ഞ്, അളവും GST ഉൾപ്പെടെയുള്ള വിലയും ഉറപ്പിച്ച്, ഇൻവോയ്സിൽ ചേർക്കുക.</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>പ്രോഡക്ട് അല്ലെങ്കിൽ സർവീസ്</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>അളവ്</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>വിൽപന വില (GST ഉൾപ്പെടെ)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>വിൽപന വില</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>വില GST ഉൾപ്പെടെ</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>വില</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>നികുതി ഉൾപ്പെടെ യൂണിറ്റ് വില നൽകുക</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>യൂണിറ്റ് വില നൽകുക</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>/യൂണിറ്റ്, നികുതിയോടെ</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>/യൂണിറ്റ്</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>തുകയിൽ GST ഉൾപ്പെട്ടിരിക്കണം</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST ഉൾപ്പെടെ</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>ലൈൻ ഐറ്റം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>ലൈൻ ആകെ</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>നികുതി ബാധകം: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>ആകെ: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>ഐറ്റം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>ഐറ്റം തിരയുക...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>ഐറ്റങ്ങൾ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>ലൈൻ ഐറ്റം മാറ്റുക</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>യൂണിറ്റ് വില (GST ഉൾപ്പെടെ)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>യൂണിറ്റ് വില</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>ലൈനിന്റെ പുതിയ ആകെ</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>ഐറ്റം അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>മുൻ മാസം</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>അടുത്ത മാസം</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>തീയതി തിരഞ്ഞെടുത്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>പേയ്മെന്റ് വാങ്ങുക</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>ബാക്കി തുക</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>നൽകേണ്ട തുക</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>പേയ്മെന്റ് രീതി</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>റഫറൻസ് (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>ഉദാ. UPI ID, ചെക്ക് നമ്പർ</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>ഈ പേയ്മെന്റിന് ശേഷം ഇൻവോയ്സ് &apos;അടച്ചു&apos; എന്ന് മാറും.</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>കസ്റ്റമറെ മാറ്റുക</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>കസ്റ്റമർ / കമ്പനി പേര്</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>ബില്ലിംഗ് സംസ്ഥാനം</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>സംസ്ഥാനം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>ബില്ലിംഗ് വിലാസം</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 അക്കം, നമ്പറുകൾ മാത്രം</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>ബിൽ ഓഫ് സപ്ലൈ</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>ടാക്സ് ഇൻവോയ്സ്</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>എസ്റ്റിമേറ്റ്</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>പ്രോഫോർമ ഇൻവോയ്സ്</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>ഡെലിവറി ചലാൻ</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>ക്രെഡിറ്റ് നോട്ട്</translation>
    </message>
    <message>
        <source>Debit Note</source>
        <translation>ഡെബിറ്റ് നോട്ട്</translation>
    </message>
    <message>
        <source>Please select a customer first.</source>
        <translation>ആദ്യം ഒരു കസ്റ്റമറെ തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>അളവ് പൂജ്യത്തേക്കാൾ കൂടുതലായിരിക്കണം.</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>അളവും വിലയും പൂജ്യത്തേക്കാൾ കൂടുതലായിരിക്കണം.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName-ന് @currentStock @unitOfMeasure മാത്രമേ ഉള്ളൂ. ഇൻവോയ്സിൽ ഇതിനകം @value @unitOfMeasure2 ഉണ്ട്.</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName-ന്റെ അളവ് നിലവിലുള്ള ലൈനിൽ ചേർത്തു.</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>യഥാർത്ഥ ഐറ്റം കണ്ടെത്തിയില്ല.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName-ന് @currentStock @unitOfMeasure മാത്രമേ ഉള്ളൂ.</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>നിങ്ങളുടെ ഇൻവോയ്സുകൾ ലോഡ് ആകുന്നത് വരെ കാത്തിരിക്കുക.</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>ഇപ്പോഴത്തെ സേവ് പൂർത്തിയാകുന്നത് വരെ കാത്തിരിക്കുക.</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>ഇൻവോയ്സ് @invoiceNumber സേവ് ചെയ്തു, പക്ഷേ ലിസ്റ്റ് പുതുക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber സേവ് ചെയ്തു, പക്ഷേ ലിസ്റ്റ് പുതുക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>ശൂന്യമായതോ കസ്റ്റമർ ഇല്ലാത്തതോ ആയ ഇൻവോയ്സ് സേവ് ചെയ്യാനാവില്ല</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>ശരിയായ തുക നൽകുക</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>ഇൻവോയ്സ് സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>ഇൻവോയ്സ് @invoiceNumber സേവ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>ശൂന്യമായതോ കസ്റ്റമർ ഇല്ലാത്തതോ ആയ ഡോക്യുമെന്റ് സേവ് ചെയ്യാനാവില്ല</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>ഡോക്യുമെന്റ് സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber സേവ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>ഇൻവോയ്സ് അപ്ഡേറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>ഇൻവോയ്സ് @invoiceNumber അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>എസ്റ്റിമേറ്റ്, പ്രോഫോർമ ഇൻവോയ്സ്, ഡെലിവറി ചലാൻ എന്നിവ മാത്രമേ മാറ്റാനാകൂ</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>ഈ ഡോക്യുമെന്റ് ഇതിനകം മാറ്റിയിട്ടുണ്ട്</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>ഈ ഡോക്യുമെന്റിന്റെ കസ്റ്റമറെ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>മാറ്റം പരാജയപ്പെട്ടു: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>കസ്റ്റമർ അല്ലെങ്കിൽ കമ്പനി പ്രൊഫൈൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>ഇൻവോയ്സ് പകർത്താനായില്ല: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber ആയി പകർത്തി</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>ഇൻവോയ്സ് റദ്ദാക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>സജീവ കമ്പനി പ്രൊഫൈൽ ഇല്ല</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>ഇംപോർട്ട് ചെയ്ത ഓർഡറിൽ ഐറ്റങ്ങൾ ഇല്ല</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>ഇംപോർട്ട് ചെയ്ത ഓർഡറിൽ നിന്ന് ഇൻവോയ്സ് ഉണ്ടാക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>ഇംപോർട്ട് ചെയ്ത ഓർഡറിൽ നിന്ന് ഇൻവോയ്സ് @docNumber ഉണ്ടാക്കി</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>കംപ്ലയൻസ് വിവരങ്ങൾ അപ്ഡേറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>കംപ്ലയൻസ് വിവരങ്ങൾ അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>ഇൻവോയ്സ് ഡിലീറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>ലിസ്റ്റ് പുതുക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>ഇൻവോയ്സ് @invoiceNumber ഡിലീറ്റ് ചെയ്തു, സ്റ്റോക്ക് തിരികെ ചേർത്തു</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>പേയ്മെന്റ് രേഖപ്പെടുത്താനായില്ല: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>പേയ്മെന്റ് രേഖപ്പെടുത്തി, പക്ഷേ ലിസ്റ്റ് പുതുക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount പേയ്മെന്റ് രേഖപ്പെടുത്തി</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>തുറന്ന ഇൻവോയ്സുകളിൽ ബാക്കി ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>കസ്റ്റമറുടെ പേയ്മെന്റ് രേഖപ്പെടുത്താനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>കസ്റ്റമറെ സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>ഐറ്റം സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>കസ്റ്റമറെ ചേർത്തു</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>കസ്റ്റമർ വിവരം അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>ഈ കസ്റ്റമർക്ക് @count ഇൻവോയ്സുകൾ ഉണ്ട്. ആദ്യം ഇൻവോയ്സുകൾ ഡിലീറ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>കസ്റ്റമറെ നീക്കി</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>ഐറ്റം ചേർത്തു</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>ഐറ്റം അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>ഈ ഐറ്റം @count ഇൻവോയ്സ് ലൈനുകളിൽ ഉണ്ട്. ആദ്യം ഇൻവോയ്സുകളിൽ നിന്ന് നീക്കുക.</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>ഐറ്റം നീക്കി</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName-ന്റെ സ്റ്റോക്ക് ഇപ്പോൾ @newStock</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>സംസ്ഥാനം ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>ശരിയായ GST സംസ്ഥാന കോഡ് നൽകുക</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>ശരിയായ 15 അക്ഷര GSTIN നൽകുക</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN-ലെ സംസ്ഥാന കോഡ് തെറ്റാണ്</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN സംസ്ഥാന കോഡ് ബില്ലിംഗ് സംസ്ഥാനവുമായി ഒത്തുപോകണം</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>ശരിയായ 10 അക്ക ഇന്ത്യൻ മൊബൈൽ നമ്പർ നൽകുക</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>ശരിയായ 6 അക്ക പിൻകോഡ് നൽകുക</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>ശരിയായ ഇമെയിൽ വിലാസം നൽകുക</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 അല്ലെങ്കിൽ 8 അക്കം ആയിരിക്കണം</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>ശരിയായ UPI ID നൽകുക</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>ശരിയായ IFSC കോഡ് നൽകുക</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName ശരിയായ ശതമാനം ആയിരിക്കണം</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 മുതൽ 100 വരെ ആയിരിക്കണം</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName ശരിയായ സംഖ്യ ആയിരിക്കണം</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName നെഗറ്റീവ് ആകാൻ പാടില്ല</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName പൂജ്യത്തേക്കാൾ കൂടുതലായിരിക്കണം</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ഹോം</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>ഇന്നത്തെ ചുരുക്കം</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>ബില്ലുകൾ</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>ഇൻവോയ്സ്, എസ്റ്റിമേറ്റ്, ചലാൻ</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>ആര് എത്ര ബാക്കി</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>ഐറ്റങ്ങളും സ്റ്റോക്കും</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>പ്രോഡക്ട്, വില, സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>പർച്ചേസുകൾ</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>സപ്ലയർമാരും അവരുടെ ബില്ലുകളും</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>ചെലവും ശമ്പളവും</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>കടയുടെ ചെലവും സ്റ്റാഫ് ശമ്പളവും</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>റിപ്പോർട്ടുകൾ</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, ലാഭം, പേയ്മെന്റുകൾ</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>മെസേജുകൾ</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp ഓർമ്മപ്പെടുത്തലുകൾ, വാലറ്റ്</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>ബിസിനസ്, ടെംപ്ലേറ്റ്, ബാക്കപ്പ്</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>എന്റെ ബിസിനസ്</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST സജ്ജമാക്കിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST രജിസ്ട്രേഷൻ ഇല്ല</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>സൈൻ ഔട്ട് പരാജയപ്പെട്ടു: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>ചില ഡാറ്റ ലോഡ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>വർക്ക്സ്പേസ് ലോഡ് ചെയ്യുന്നു...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>നിങ്ങളുടെ വർക്ക്സ്പേസ് തുറക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>ശരിയായ ഇമെയിൽ നൽകുക</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>പിൻകോഡ് 6 അക്കം ആയിരിക്കണം</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID ഇങ്ങനെയാണ്: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 അക്ഷരം ആയിരിക്കണം</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>ബിസിനസിന്റെ പേരും സംസ്ഥാനവും ആവശ്യമാണ്.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>എല്ലാം തയ്യാർ!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>പ്രൊഫൈൽ സേവ് ചെയ്തു.</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF തുറക്കാനായില്ല</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>പ്രിന്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>സേവ് ചെയ്യാൻ ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ഫയൽ തിരഞ്ഞെടുത്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF ഇവിടെ സേവ് ചെയ്തു: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>ഫോൺ നൽകിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>വിലാസം നൽകിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>രജിസ്റ്റർ ചെയ്യാത്ത • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>അളവ്: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>ആകെ: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>നികുതി ബാധകം: ₹@taxableValue</translation>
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
        <translation>ഡ്രാഫ്റ്റ് @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>കസ്റ്റമർ തിരഞ്ഞെടുത്തു</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>കസ്റ്റമർ ഇല്ല</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>തുടരാൻ കസ്റ്റമറെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>കസ്റ്റമറെ തിരഞ്ഞെടുത്ത് ഐറ്റങ്ങൾ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>കുറഞ്ഞത് ഒരു ഐറ്റം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>കസ്റ്റമറെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>സംസ്ഥാനത്തിനുള്ളിലെ ഇടപാട്</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>അന്തർസംസ്ഥാന ഇടപാട്</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>നിങ്ങളുടെ ബിസിനസിന് GSTIN ഇല്ല, അതിനാൽ ഈ ബില്ലിൽ GST ചേർക്കില്ല.</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>ഈ ഇൻവോയ്സിന് CGST, SGST ബാധകമാകും.</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>ഈ ഇൻവോയ്സിന് IGST ബാധകമാകും.</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST ഇല്ല</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>രജിസ്റ്റർ ചെയ്യാത്ത</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN സംസ്ഥാന കോഡ് (@gstin) ബില്ലിംഗ് സംസ്ഥാനവുമായി (@billingStateCode) ഒത്തുപോകുന്നില്ല. വിതരണ സ്ഥലം പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>ഉപ ആകെ</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>ഉപ ആകെ (നികുതി ബാധകം)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>ആകെ CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>ആകെ SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>ആകെ IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>ആകെ CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>റൗണ്ട് ഓഫ്</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber-ൽ @invoiceItems ഐറ്റം</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber-ൽ @invoiceItems ഐറ്റങ്ങൾ</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>കസ്റ്റമറെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>ലൈൻ ഐറ്റങ്ങൾ ചേർത്തു</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST ഉൾപ്പെടെ | @gstRate% GST | സ്റ്റോക്ക് @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | സ്റ്റോക്ക് @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>ഐറ്റം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST ഉൾപ്പെടെ</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>ഈ ഐറ്റം @currentStock @unitOfMeasure മാത്രമേ ഉള്ളൂ.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>@currentStock @unitOfMeasure മാത്രം ലഭ്യം</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>ബാധകമല്ല</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>ഇൻവോയ്സ് നമ്പർ</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>ഇൻവോയ്സ് തീയതി</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>വിതരണ സ്ഥലം</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ജനുവരി</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ഫെബ്രുവരി</translation>
    </message>
    <message>
        <source>March</source>
        <translation>മാർച്ച്</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ഏപ്രിൽ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>മേയ്</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ജൂൺ</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ജൂലൈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ഓഗസ്റ്റ്</translation>
    </message>
    <message>
        <source>September</source>
        <translation>സെപ്റ്റംബർ</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ഒക്ടോബർ</translation>
    </message>
    <message>
        <source>November</source>
        <translation>നവംബർ</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ഡിസംബർ</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>മുഴുവൻ തുക</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>പകുതി</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>പേയ്മെന്റ് രേഖപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>രേഖപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>ബാങ്ക് ട്രാൻസ്ഫർ</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>പണം</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>ക്രെഡിറ്റ് കാർഡ്</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>ചെക്ക്</translation>
    </message>
    <message>
        <source>Amount exceeds balance due</source>
        <translation>തുക ബാക്കിയേക്കാൾ കൂടുതലാണ്</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>കസ്റ്റമറുടെ പേര്</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>ഇതേ പേരും ഫോണുമുള്ള കസ്റ്റമർ ഇതിനകം ഉണ്ട്.</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>ആപ്പ് ഭാഷ: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>ആപ്പ് ഭാഷ: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>അപ്‌ഡേറ്റ് ലഭ്യമാണ്</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>പുതിയതെന്ത്</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>പിന്നീട്</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>സ്വയം ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>അപ്‌ഡേറ്റ് ഇൻസ്റ്റാൾ ചെയ്യുക</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>നിങ്ങൾ ഇതിനകം പുതിയ പതിപ്പിലാണ്.</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>അപ്‌ഡേറ്റ് ഡൗൺലോഡ് ചെയ്യാനായില്ല. ദയവായി സ്വയം ഡൗൺലോഡ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>സൈൻ ഇൻ പൂർത്തിയായില്ല. ഇന്റർനെറ്റ് കണക്ഷൻ പരിശോധിച്ച് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>സൈൻ ഇൻ ചെയ്തു, പക്ഷേ വർക്ക്‌സ്‌പേസ് തുറക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>ഈ ഡാറ്റ ഫയലുമായി Tarvellon ഇതിനകം തുറന്നിരിക്കുന്നു.</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>ഈ ഡാറ്റ ഫയൽ Tarvellon-ന്റെ പുതിയ പതിപ്പിൽ ഉണ്ടാക്കിയതാണ് (സ്കീമ @version). ദയവായി Tarvellon അപ്ഡേറ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>ഡാറ്റ ഫയൽ @path കേടായതിനാൽ Tarvellon അത് തുറക്കില്ല. ഫയലിൽ ഒരു മാറ്റവും വരുത്തിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>ഡാറ്റ ഫയൽ @path-ൽ എഴുതാൻ കഴിയില്ല: ഫയലോ അതിന്റെ ഫോൾഡറോ വായിക്കാൻ മാത്രമുള്ളതാണ്.</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>ദയവായി ശരിയായ തീയതി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>ഈ രേഖ ഇപ്പോൾ നിലവിലില്ല</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>നിങ്ങളുടെ ഡാറ്റ ലോഡ് ചെയ്യാനായില്ല, അതിനാൽ സേവ് ചെയ്യുന്നത് നിർത്തിവെച്ചിരിക്കുന്നു: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>ഒരു വരിയിൽ അളവ്, വില അല്ലെങ്കിൽ തുക തെറ്റാണ്</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>രേഖയിലെ ആകെ തുകകൾ ശരിയല്ല</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>ഈ ഉപഭോക്താവ് ഇപ്പോൾ നിലവിലില്ല</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>ഈ ഇനം ഇപ്പോൾ നിലവിലില്ല</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>ദയവായി ഉപഭോക്താവിന്റെ പേര് നൽകുക</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>ദയവായി ഇനത്തിന്റെ പേര് നൽകുക</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST, സെസ് നിരക്കുകൾ 0 മുതൽ 100 വരെ ആയിരിക്കണം</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>ദയവായി ശരിയായ വിലയും സ്റ്റോക്ക് നിലയും നൽകുക</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count ഉൽപ്പന്നങ്ങൾ/ഐറ്റങ്ങൾ എക്സ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count വരികൾ ഒഴിവാക്കി: @invalid തെറ്റായവ (വരികൾ @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count വരികൾ ഒഴിവാക്കി: @invalid തെറ്റായവ (വരികൾ @rows), @present നേരത്തേ ഉള്ളവ</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count വരികൾ ഒഴിവാക്കി: @present നേരത്തേ ഉള്ളവ</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount ഇൻവോയ്സുകൾ എക്സ്പോർട്ടിന് തയ്യാർ</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file തുറക്കാനായില്ല: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file നിലവിലില്ല</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file ൽ @part എന്ന ഭാഗമില്ല</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file ൽ ഷീറ്റ് @index ഇല്ല</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file ൽ ഷീറ്റുകളൊന്നുമില്ല</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file ൽ @limit ൽ കൂടുതൽ zip എൻട്രികളുണ്ട്</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file പഴയ .xls വർക്ക്ബുക്ക് ആണ്: .xlsx ആയി സേവ് ചെയ്ത് വീണ്ടും ഇംപോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file പാസ്‌വേഡ് കൊണ്ട് പൂട്ടിയതാണ്</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB യിൽ കൂടുതലാണ്</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx വർക്ക്ബുക്ക് അല്ല, അല്ലെങ്കിൽ കേടായതാണ് (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file വായിക്കാൻ കഴിയാത്തത്ര വലുതാണ്</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file ൽ &quot;@sheet&quot; എന്ന ഷീറ്റിന്റെ പേരുണ്ട്, പക്ഷേ അതിന്റെ ഭാഗമില്ല</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file ൽ store, deflate അല്ലാത്ത compression രീതിയാണ്</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices ഇൻവോയ്സുകൾ ഇവിടേക്ക് എക്സ്പോർട്ട് ചെയ്തു:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part വായിക്കാനായില്ല: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part ൽ DOCTYPE ഉണ്ട്, വർക്ക്ബുക്കുകളിൽ അത് ഒരിക്കലും ഉണ്ടാകില്ല</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part അവസാന ഭാഗത്തിന് മുമ്പേ തീരുന്നു: ഫയൽ അപൂർണമാണ്</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part ൽ ഒരൊറ്റ ടെക്സ്റ്റ് @limit MiB യിൽ കൂടുതലാണ്</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part തുറക്കുമ്പോൾ @limit MiB കവിയുന്നു</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (വരി @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place ൽ @limit ൽ കൂടുതൽ സെല്ലുകളുണ്ട്</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: സെൽ @cell, XFD1048576 നപ്പുറമാണ്</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value ഒരു സംഖ്യയല്ല</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>ലഭ്യമായ എല്ലാ ഇൻവോയ്സുകളും</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>അപ്രതീക്ഷിത പിശക് സംഭവിച്ചു: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>മറ്റൊരു ഇംപോർട്ട് ഇപ്പോഴും നടക്കുന്നു</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>@path ഫോൾഡർ ഉണ്ടാക്കാനായില്ല</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>ഒരു കസ്റ്റം തീയതി പരിധി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>എല്ലാ ഇൻവോയ്സുകളും, ഈ ആഴ്ച, ഈ മാസം, അല്ലെങ്കിൽ ഒരു കസ്റ്റം തീയതി പരിധി തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>രേഖ @number, കോളം &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>തീയതി പരിധി മാറ്റുക</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>അവസാന തീയതി</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>ഇൻവോയ്സുകൾ എക്സ്പോർട്ട്</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>എക്സ്പോർട്ട് കാലയളവ്</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>എക്സ്പോർട്ട് വിജയിച്ചു</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>ഇൻവോയ്സ് സംഗ്രഹവും GST ഐറ്റം വിവരങ്ങളും Excel ലേക്ക് എക്സ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) ലേക്ക് എക്സ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel ഫയൽ ഉണ്ടാക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>ടെംപ്ലേറ്റ് ഉണ്ടാക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel ഉണ്ടാക്കുന്നു...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>ഇംപോർട്ട് പരാജയപ്പെട്ടു: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>എക്സ്പോർട്ട് ചെയ്യാൻ ഉപഭോക്താക്കളില്ല</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>ഡോക്യുമെന്റ്സ് ഫോൾഡർ ഇല്ല</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset നുള്ള ഇൻവോയ്സുകളൊന്നുമില്ല</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>എക്സ്പോർട്ട് ചെയ്യാൻ ഉൽപ്പന്നങ്ങൾ/ഐറ്റങ്ങൾ ഇല്ല</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>മെമ്മറി മതിയാകുന്നില്ല</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>വരി @row, കോളം &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>തീയതി പരിധി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;</source>
        <translation>ഷീറ്റ് &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;, cell @cell: @problem</source>
        <translation>ഷീറ്റ് &quot;@sheet&quot;, സെൽ @cell: @problem</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>ആരംഭ തീയതി</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>ഈ കാലയളവിൽ @count ഇൻവോയ്സ് വരികളുണ്ട്; ഒരു ഷീറ്റിൽ പരമാവധി 1,048,575 മാത്രം. കുറഞ്ഞ കാലയളവ് എക്സ്പോർട്ട് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>വർക്ക്ബുക്ക് ശൂന്യമായി</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>സെൽ @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>താൽക്കാലിക ഫോൾഡർ ഇല്ല</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>പങ്കിട്ട ടെക്സ്റ്റ് @index നിലവിലില്ല</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>ഷീറ്റ് &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>തുക ശരിയായ സംഖ്യയല്ല</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>ടെക്സ്റ്റ് 32,767 അക്ഷരങ്ങളിൽ കൂടുതലാണ്</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>വർക്ക്ബുക്ക് ഉണ്ടാക്കാനാവില്ല</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>വർക്ക്ബുക്ക് എഴുതാനാവില്ല</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count ഉപഭോക്താക്കളെ എക്സ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>ദ്രുത പ്രവർത്തനങ്ങൾ</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>ദിവസേനയുള്ള എല്ലാ ജോലികളും ഒറ്റ ക്ലിക്കിൽ</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>ഉപഭോക്താവിന് ബിൽ ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>ഇപ്പോഴുള്ളത്</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>നീളത്തിൽ</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>@folder ഫോൾഡർ ഉണ്ടാക്കാനായില്ല</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count ഇൻവോയ്സ് PDF ഇവിടെ തയ്യാറാക്കി:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder-ൽ @total-ൽ @written ഫയലുകൾ</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>സജീവ ഡിസൈൻ: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>എല്ലാം</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>രൂപം</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>പ്രയോഗിച്ചു: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>ബ്രാൻഡ് നിറം</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>നിങ്ങളുടെ ഇൻവോയ്സുകളുടെ ഡിസൈൻ, നിറം, ബ്രാൻഡിംഗ് എന്നിവ കണ്ട് ഇഷ്ടാനുസരണം മാറ്റുക.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>മാറ്റുക</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>ലോഗോ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>ഫിൽട്ടറുകൾ മായ്ക്കുക</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>തിരയൽ മായ്ക്കുക</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>കമ്പനി ലോഗോ</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>തീയതി പരിധി</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>ലോഗോ പകർത്താനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>ഇൻവോയ്സ് PDF തയ്യാറാക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>മുൻഗണനകൾ സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>ഇൻവോയ്സ് PDF തയ്യാറാക്കുക</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>തിരഞ്ഞെടുത്ത തീയതികളിലെ ഇൻവോയ്സുകളുടെ PDF ഫയലുകൾ തയ്യാറാക്കുക</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>തയ്യാറാക്കുന്നു @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>നിങ്ങളുടെ PDF-കളിലെ തലക്കെട്ടുകൾക്കും ഹൈലൈറ്റുകൾക്കും.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ചിത്രങ്ങൾ</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>പ്രിന്റുകളിൽ ലോഗോ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>ഇൻവോയ്സ് ടെംപ്ലേറ്റുകൾ</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>ഇൻവോയ്സുകൾ</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ലോഗോ</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>തിരഞ്ഞെടുത്ത തീയതികളിൽ ഇൻവോയ്സ് ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>ഈ തീയതികളിൽ ഇൻവോയ്സ് ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>ടെംപ്ലേറ്റ് ഒന്നും കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDF തയ്യാറായി</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>അടച്ചത്</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>ഈ ടെംപ്ലേറ്റിൽ നിങ്ങളുടെ ഇൻവോയ്സുകൾ എങ്ങനെയിരിക്കുമെന്ന് കാണുക</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>നീക്കം ചെയ്യുക</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>മുൻഗണനകൾ സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>ടെംപ്ലേറ്റുകൾ തിരയുക...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>തിരഞ്ഞെടുത്ത നിറം</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>ചതുരം അല്ലെങ്കിൽ 200x80px PNG</translation>
    </message>
    <message>
        <source>Template Preview</source>
        <translation>ടെംപ്ലേറ്റ് പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>Template Settings</source>
        <translation>ടെംപ്ലേറ്റ് ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Text-only header</source>
        <translation>എഴുത്ത് മാത്രമുള്ള തലക്കെട്ട്</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>ഡോക്യുമെന്റ്സ് ഫോൾഡർ ഏതെന്ന് അറിയില്ല</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>തെർമൽ</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>തിരയലോ ഫോർമാറ്റ് ഫിൽട്ടറുകളോ മാറ്റി നോക്കുക.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>അജ്ഞാതം</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>നിങ്ങളുടെ ലോഗോ ചിത്രം അപ്‌ലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>രേഖകളിൽ കാണിക്കാൻ നിങ്ങളുടെ ലോഗോ അപ്‌ലോഡ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>ഐറ്റം #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>ഫോൺ: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ഡ്രാഫ്റ്റ്</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>സപ്ലയർക്ക് അയച്ചു</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>സാധനങ്ങൾ ലഭിച്ചു</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>റദ്ദാക്കി</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>എഡിറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>അയച്ചതായി മാർക്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>ലഭിച്ചതായി മാർക്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സ് ആക്കുക</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; ഡിലീറ്റ് ചെയ്യണോ? ഇത് തിരികെ എടുക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>മാറ്റുന്നത്: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items ഐറ്റം • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>ഇൻവോയ്സ് നമ്പർ നൽകുക</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>കുറിപ്പ്: @notes</translation>
    </message>
    <message>
        <source>Ref PO: @poNumber</source>
        <translation>റഫ. PO: @poNumber</translation>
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
        <translation>നികുതി ബാധകമായ തുക</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>സെസ്</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>ആകെ നികുതി</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>പർച്ചേസ് ഓർഡർ എഡിറ്റ് – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>പർച്ചേസ് ഓർഡർ ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>അളവ്: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>ആകെ: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>സപ്ലയറെ തിരഞ്ഞെടുത്ത് ഐറ്റങ്ങൾ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സ് എഡിറ്റ് – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സ് രേഖപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>വാങ്ങിയ വില (GST ഉൾപ്പെടെ)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>വില (GST ഉൾപ്പെടെ)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>വില (GST ഇല്ലാതെ)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>നികുതി ഉൾപ്പെടെ വില</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>നികുതി ഉൾപ്പെടെ</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>നികുതി ഇല്ലാതെ</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST ഇല്ലാതെ</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% നികുതി</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>നികുതി: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>ആകെ: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>ആവശ്യമായ എല്ലാ വിവരങ്ങളും നൽകുക</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>ഐറ്റം</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>അയച്ചു</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>ലഭിച്ചു</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>പർച്ചേസ് ഓർഡറുകൾ ഉണ്ടാക്കി നോക്കിനടത്തുക</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>പുതിയ PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>പർച്ചേസ് ഓർഡറുകൾ തിരയുക...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>പർച്ചേസ് ഓർഡറുകൾ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>സപ്ലയർ ഇൻവോയ്സുകളും വാങ്ങലുകളും ട്രാക്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>വാങ്ങൽ രേഖപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സുകൾ തിരയുക...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സുകൾ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI ആക്കുക</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>പർച്ചേസ് ഓർഡർ</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>സപ്ലയർ</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>ഓർഡർ ആകെ</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സ്</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>സപ്ലയർ ഇൻവോയ്സ് നമ്പർ *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>സപ്ലയറുടെ ഇൻവോയ്സ് നമ്പർ നൽകുക</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>മാറ്റുക</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>പർച്ചേസ് ഓർഡർ ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>നികുതി: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>ഇൻവോയ്സ് നമ്പർ *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>സപ്ലയർ *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>സപ്ലയറെ തിരഞ്ഞ് തിരഞ്ഞെടുക്കുക...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>വില നൽകുന്ന രീതി:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>ഐറ്റം തിരഞ്ഞ് തിരഞ്ഞെടുക്കുക...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>നികുതി %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>ഐറ്റം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>സപ്ലയറെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>സപ്ലയറെ തിരയുക...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>സപ്ലയർമാരെ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>സപ്ലയറുടെ പേര് ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>ഒരു തീയതി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>പർച്ചേസ് വിവരങ്ങൾ ലോഡ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>സപ്ലയറെ സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>സപ്ലയറെ ചേർത്തു</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>സപ്ലയറെ അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>സപ്ലയറെ ഡിലീറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>ഈ സപ്ലയർക്ക് @cnt പർച്ചേസ് ഓർഡറുകൾ ഉണ്ട്.</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>ഈ സപ്ലയർക്ക് @cnt പർച്ചേസ് ഇൻവോയ്സുകൾ ഉണ്ട്.</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>സപ്ലയറെ നീക്കം ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>ചെലവ് സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>ചെലവ് രേഖപ്പെടുത്തി, പക്ഷേ ലിസ്റ്റ് പുതുക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>ചെലവ് രേഖപ്പെടുത്തി</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>ചെലവ് അപ്ഡേറ്റ് ചെയ്തു, പക്ഷേ ലിസ്റ്റ് പുതുക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>ചെലവ് അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>ചെലവ് ഡിലീറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>ചെലവ് നീക്കം ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>കാറ്റഗറി ചേർക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>കാറ്റഗറിയുടെ പേര് ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>കാറ്റഗറി ചേർത്തു, പക്ഷേ ലിസ്റ്റ് പുതുക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സിന് ക്രെഡിറ്റ് നോട്ട് നമ്പർ പാടില്ല</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>പർച്ചേസ് ഓർഡർ @poNumber സേവ് ചെയ്തു, പക്ഷേ ലിസ്റ്റ് പുതുക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>പർച്ചേസ് ഓർഡർ @poNumber സേവ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO അപ്ഡേറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>പർച്ചേസ് ഓർഡർ @poNumber അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO സ്റ്റാറ്റസ് മാറ്റാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO ഡിലീറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>ഈ പർച്ചേസ് ഓർഡറിന് @cnt പർച്ചേസ് ഇൻവോയ്സുകൾ ഉണ്ട്.</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>പർച്ചേസ് ഓർഡർ നീക്കം ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സ് സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സ് @piNumber സേവ് ചെയ്തു, പക്ഷേ ലിസ്റ്റ് പുതുക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സ് @piNumber സേവ് ചെയ്തു. സ്റ്റോക്ക് പുതുക്കി.</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സ് അപ്ഡേറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>പർച്ചേസ് ഇൻവോയ്സ് @piNumber അപ്ഡേറ്റ് ചെയ്തു. സ്റ്റോക്ക് ക്രമീകരിച്ചു.</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>ഈ പർച്ചേസ് ഓർഡർ ഇതിനകം മാറ്റിക്കഴിഞ്ഞു</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>ഈ റെക്കോർഡ് ഇപ്പോൾ നിലവിലില്ല</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>ശമ്പള സ്ലിപ്പ്: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>ജീവനക്കാരനെ മാറ്റുക</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>ജീവനക്കാരനെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>ജീവനക്കാരന്റെ കോഡ് *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>പേര് *</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>തസ്തിക</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>വിഭാഗം</translation>
    </message>
    <message>
        <source>Monthly Salary *</source>
        <translation>പ്രതിമാസ ശമ്പളം *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>ചേർന്ന തീയതി</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>ബാങ്കിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>അക്കൗണ്ട് നമ്പർ</translation>
    </message>
    <message>
        <source>IFSC Code</source>
        <translation>IFSC കോഡ്</translation>
    </message>
    <message>
        <source>Active Employee</source>
        <translation>സജീവ ജീവനക്കാരൻ</translation>
    </message>
    <message>
        <source>Add Salary</source>
        <translation>ശമ്പളം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>ശമ്പള രേഖ മാറ്റുക</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>ശമ്പള രേഖ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>ജീവനക്കാരൻ *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>ജീവനക്കാരനെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>ശമ്പള മാസം (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>പണം നൽകിയ തീയതി</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>അടിസ്ഥാന ശമ്പളം *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>ബത്തകൾ</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>കിഴിവുകൾ</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>പേയ്‌മെന്റ് റഫറൻസ്</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>കുറിപ്പുകൾ</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>ശമ്പള സ്ലിപ്പ് PDF കാണുക</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>ജീവനക്കാരനെ ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>@employee നെ ഇല്ലാതാക്കണോ?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>ശമ്പള രേഖ ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>@formattedSalaryMonth ലെ ശമ്പള രേഖ ഇല്ലാതാക്കണോ?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>ജീവനക്കാർ, ശമ്പള രേഖകൾ, ശമ്പള സ്ലിപ്പ് PDF എന്നിവ കൈകാര്യം ചെയ്യുക</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>ജീവനക്കാരൻ</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>ശമ്പളം</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>ജീവനക്കാർ</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>പ്രതിമാസ ശമ്പളച്ചെലവ്</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>ഈ മാസം നൽകിയത്</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>ശമ്പള രേഖകൾ</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>ശമ്പള ഡാറ്റ ലോഡ് ചെയ്യാനായില്ല</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>ജീവനക്കാരെ തിരയുക...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>ജീവനക്കാരെ ആരെയും കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>ശമ്പള രേഖകൾ തിരയുക...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>ശമ്പള രേഖകളൊന്നും കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ഷെയർ ചെയ്യുക</translation>
    </message>
    <message>
        <source>General</source>
        <translation>പൊതുവായത്</translation>
    </message>
    <message>
        <source>Unknown Employee</source>
        <translation>അജ്ഞാത ജീവനക്കാരൻ</translation>
    </message>
    <message>
        <source>Failed to load payroll data: @e</source>
        <translation>ശമ്പള ഡാറ്റ ലോഡ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>ജീവനക്കാരന്റെ കോഡ്, പേര്, ശമ്പളം എന്നിവ ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>ജീവനക്കാരൻ, ശമ്പള മാസം, ശമ്പളത്തുക എന്നിവ ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>ജീവനക്കാരനെ ചേർക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>ജീവനക്കാരനെ ചേർത്തു</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>ഈ ജീവനക്കാരൻ ഇപ്പോൾ ഇല്ല</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>ജീവനക്കാരനെ അപ്‌ഡേറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>ജീവനക്കാരനെ അപ്‌ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>ഈ ജീവനക്കാരന് @count ശമ്പള രേഖകളുണ്ട്.</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>ജീവനക്കാരനെ ഇല്ലാതാക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>ജീവനക്കാരനെ ഇല്ലാതാക്കി</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>ഈ ശമ്പള രേഖ ഇപ്പോൾ ഇല്ല</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>ശമ്പള രേഖ സേവ് ചെയ്യാനായില്ല. ഈ മാസത്തെ രേഖ മുമ്പേ ഉണ്ടോ എന്ന് നോക്കുക.</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>ശമ്പള രേഖ സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>ശമ്പള രേഖ ചേർത്തു</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>ശമ്പള രേഖ അപ്‌ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>ശമ്പള രേഖ ഇല്ലാതാക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>ശമ്പള രേഖ ഇല്ലാതാക്കി</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>ജീവനക്കാരന്റെ രേഖ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>ആദ്യം ഒരു ജീവനക്കാരനെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>അറ്റ ശമ്പളം: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>പണം</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>ബാങ്ക്</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>കാർഡ്</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ചെക്ക്</translation>
    </message>
    <message>
        <source>Failed to share PDF: @e</source>
        <translation>PDF ഷെയർ ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ഫയൽ നിലവിലില്ല</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>വരി @line: ടെക്സ്റ്റ് ശരിയായ UTF-8 അല്ല</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>ഈ ഫയൽ തരം പറ്റില്ല: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>വരി @line, കോളം @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>തെറ്റായ ബ്രിഡ്ജ് ഫയൽ: ഏറ്റവും മുകളിൽ ഒരു ഒബ്ജക്റ്റ് വേണം.</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>വരി @line: ഉദ്ധരണിയുള്ള സെൽ അടച്ചിട്ടില്ല</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>എല്ലാ സ്റ്റാറ്റസും</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted പുതിയത്, @updated അപ്ഡേറ്റ്, @duplicates ഡ്യൂപ്ലിക്കേറ്റ്, @skipped ഒഴിവാക്കി</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>ഇനം &quot;@name&quot; കൈകൊണ്ട് മാപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>ഇനം കൈകൊണ്ട് മാപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>ഇനത്തിന്റെ പേര് വേണം</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>അളവ് 0-ൽ കൂടുതലായിരിക്കണം</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>യൂണിറ്റ് വില മൈനസ് ആകരുത്</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>ഇതിന് ഇതിനകം ഇൻവോയ്സ് ആയി</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>ഇൻവോയ്സ് ആയ ഓർഡറുകൾ പട്ടികയിൽ തുടരും, വീണ്ടും ഇംപോർട്ട് ചെയ്താൽ ഡ്യൂപ്ലിക്കേറ്റ് പിടിക്കാൻ</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>ആദ്യം ഉപഭോക്താവിനെ മാപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>ആദ്യം എല്ലാ ഇനങ്ങളും മാപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>മാപ്പ് ചെയ്ത ഇനം കാറ്റലോഗിൽ ഇല്ല</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>ഈ ഇംപോർട്ട് ഓർഡർ ഇപ്പോൾ ഇല്ല</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>സ്റ്റോക്ക്: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created ഇൻവോയ്സുകൾ ഉണ്ടാക്കി</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>ഇൻവോയ്സിന് തയ്യാറായ ഓർഡർ ഇല്ല</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales ഓർഡറുകൾ നിങ്ങളുടെ ഉപഭോക്താക്കളോടും ഇനങ്ങളോടും ചേർത്ത്, പിന്നെ ഇൻവോയ്സ് ഉണ്ടാക്കുക.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>പുതുക്കുക</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>ഫയൽ ഇംപോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>തയ്യാറായ ഓർഡറുകൾക്ക് ഇൻവോയ്സ് ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>ഓർഡറോ ഉപഭോക്താവോ തിരയുക</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; ഈ ഇംപോർട്ട് ഓർഡറിൽ നിന്ന് നീക്കുക.</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; പരിശോധനാ പട്ടികയിൽ നിന്ന് നീക്കുക. zub_sales-ലെ യഥാർത്ഥ ഓർഡർ മാറില്ല.</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>സെയിൽസ് ഓർഡറുകൾ ഇംപോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>ഓർഡർ ഫയലുകൾ (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>ഇംപോർട്ട് ഓർഡർ നീക്കണോ?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>ഇനം നീക്കണോ?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>ഇംപോർട്ട് ഇനം മാറ്റുക</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>ഇംപോർട്ട് ഇനം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB ഇനവുമായി മാപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>ഇംപോർട്ട് ഇനത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>യൂണിറ്റ് വില</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>ഇനവുമായി മാപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>ഇനം മാറ്റുക</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>ഇനം നീക്കുക</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>ഓർഡർ തീയതി: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>ഉപഭോക്താവ്:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>മാപ്പ് ചെയ്യാൻ ഉപഭോക്താവിനെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Subtotal: @money</source>
        <translation>സബ്ടോട്ടൽ: @money</translation>
    </message>
    <message>
        <source>GST: @money</source>
        <translation>GST: @money</translation>
    </message>
    <message>
        <source>Source Total: @money</source>
        <translation>സോഴ്സ് ആകെ: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>ഫയൽ: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>വീണ്ടും പരിശോധിക്കുക</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>ഇൻവോയ്സ് ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>ഇൻവോയ്സ് തുറക്കുക</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>തിരികെ കൊണ്ടുവരിക</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>അവഗണിക്കുക</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>ഇതുവരെ ഇംപോർട്ട് ചെയ്ത സെയിൽസ് ഓർഡറുകളില്ല</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales-ൽ നിന്ന് എടുത്ത JSON, Excel അല്ലെങ്കിൽ CSV ഫയൽ കൊണ്ടുവരാൻ ഫയൽ ഇംപോർട്ട് ചെയ്യുക അമർത്തുക.</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>ഇനത്തിന് പേരില്ല</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— മാപ്പ് ചെയ്തിട്ടില്ല —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>മാപ്പിംഗ് സേവ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>ഇംപോർട്ട് ഓർഡറുകൾ ലോഡ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>ഓർഡർ അപ്ഡേറ്റ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>ഓർഡർ നീക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>ഫയലിൽ ഓർഡറുകൾ ഒന്നും കണ്ടില്ല.</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>ഓർഡർ നമ്പർ ഇല്ലാത്തതിനാൽ ഓർഡർ ഒഴിവാക്കി</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>പരിശോധിക്കണം</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>തയ്യാർ</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>ഇൻവോയ്സ് ആയി</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>അവഗണിച്ചു</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>ഡ്യൂപ്ലിക്കേറ്റ്</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/യൂണിറ്റ്</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices ഇൻവോയ്സുകൾ ഇവിടേക്ക് എക്സ്പോർട്ട് ചെയ്തു:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items ലൈൻ ഐറ്റം@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>GST ഈടാക്കുന്ന ബിൽ ബിൽ ഓഫ് സപ്ലൈ ആകില്ല</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>അക്നോളജ്മെന്റ് തീയതി (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>അക്നോളജ്മെന്റ് നമ്പർ</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>എല്ലാ കസ്റ്റമർമാരും</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>തുക</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>ബാധകം</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>ആരോഹണം</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ബാക്കി</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>ബാക്കി തുക: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>ബിൽ ലഭിക്കുന്നയാൾ</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>ക്രെഡിറ്റ് നോട്ട്</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" റദ്ദാക്കണോ? ഇത് രേഖകളിൽ തുടരും, പക്ഷേ റദ്ദാക്കിയതായി കാണിക്കും.</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>ഇൻവോയ്സ് റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>സെസ്: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>ചലാനുകൾ</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>കസ്റ്റമറെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>മായ്ക്കുക</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>തീയതി ഫിൽട്ടർ മാറ്റുക</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency പിരിക്കുക</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>കംപ്ലയൻസ് വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>നിരക്കുകൾ ലഭിക്കാൻ ഒരിക്കൽ ഇന്റർനെറ്റിൽ കണക്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" വിൽപന ഇൻവോയ്സാക്കി മാറ്റണോ?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>ഈ @typeLabel വിൽപന ഇൻവോയ്സാക്കി മാറ്റണോ?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>ഇൻവോയ്സാക്കുക</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>വിൽപന ഇൻവോയ്സാക്കുക</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>ക്രെഡിറ്റ് നോട്ട് ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>ഡെബിറ്റ് നോട്ട് ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>ഡെലിവറി ചലാൻ ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>ഡോക്യുമെന്റ് ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>എസ്റ്റിമേറ്റ് ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>പുതിയത് ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>പ്രോഫോമ ഇൻവോയ്സ് ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>ക്രെഡിറ്റ്</translation>
    </message>
    <message>
        <source>Credit: ₹@credit</source>
        <translation>ക്രെഡിറ്റ്: ₹@credit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>തീയതി</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>ഡെബിറ്റ്</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>ഡെബിറ്റ്: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" ഡിലീറ്റ് ചെയ്യണോ? സ്റ്റോക്ക് തിരികെ വരും, പേയ്മെന്റുകൾ നീക്കും. ഇത് തിരുത്താനാവില്ല.</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" ഡിലീറ്റ് ചെയ്യണോ? ഇത് തിരുത്താനാവില്ല.</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>ഇൻവോയ്സ് ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>അവരോഹണം</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>അയക്കുന്ന സ്ഥലം</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>ദൂരം (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ഡോക്യുമെന്റ്</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ഡോക്യുമെന്റുകൾ</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>ഡ്രാഫ്റ്റ് #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>ബാക്കി </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>അവസാന തീയതി</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>ഇ-ഇൻവോയ്സ്</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>ഇ-ഇൻവോയ്സ് നില</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>ഇ-വേ</translation>
    </message>
    <message>
        <source>E-way Bill</source>
        <translation>ഇ-വേ ബിൽ</translation>
    </message>
    <message>
        <source>E-way Bill No</source>
        <translation>ഇ-വേ ബിൽ നമ്പർ</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>ഇൻവോയ്സുകൾ എക്സ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel ഫയൽ ഉണ്ടാക്കാനായില്ല</translation>
    </message>
    <message>
        <source>From</source>
        <translation>മുതൽ</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>GST Compliance</source>
        <translation>GST കംപ്ലയൻസ്</translation>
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
        <translation>സാധനം എത്തിക്കുന്ന രേഖ</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>ഇൻവോയ്സ് പരിശോധന</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>ഇൻവോയ്സ് ആകെ</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>ഇൻവോയ്സിലെ ഐറ്റങ്ങൾ</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>ഐറ്റം വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>സജീവമായി വെക്കുക</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>ഐറ്റങ്ങൾ</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>ഇൻവോയ്സ്, പ്രോഫോമ, ഡെലിവറി ചലാൻ എല്ലാം ഒരിടത്ത്</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>നിങ്ങളുടെ @title കൈകാര്യം ചെയ്യുക</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>പണം ലഭിച്ചതായി രേഖപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message>
        <source>New</source>
        <translation>പുതിയത്</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>പുതിയ @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>@title ഒന്നും കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>കാലാവധി തീയതി നിശ്ചയിച്ചിട്ടില്ല</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset-ന് ഇൻവോയ്സുകൾ ഇല്ല</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>ഇതുവരെ ഇൻവോയ്സുകൾ ഇല്ല</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>ഫിൽട്ടറിന് ചേരുന്ന ഇൻവോയ്സുകൾ ഇല്ല</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" ന് ഫലങ്ങളില്ല</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>ഇടപാടുകൾ ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>ഈടാക്കിയിട്ടില്ല (GSTIN ഇല്ല)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>നിശ്ചയിച്ചിട്ടില്ല</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>ഓർഡറുകൾ</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>യഥാർത്ഥ ഇൻവോയ്സ്</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>കുടിശ്ശിക</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>അടച്ച തുക</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>ഭാഗികം</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>പേയ്മെന്റ് തുക പൂജ്യത്തിൽ കൂടുതലായിരിക്കണം</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>പേയ്മെന്റുകൾ തുറന്ന ഇൻവോയ്സുകളിലും ഡെബിറ്റ് നോട്ടുകളിലും മാത്രം</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>ശരിയായ നമ്പർ നൽകുക</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>തീയതി YYYY-MM-DD ആയി നൽകുക</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>പ്രാഥമിക വിൽപന ബിൽ</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>പ്രിന്റ് / PDF ഡൗൺലോഡ്</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>പ്രോഫോമ</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>പ്രോഫോമ ഇൻവോയ്സ്</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>പ്രോഫോമ ഇൻവോയ്സുകൾ</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>എണ്ണം: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>എണ്ണം: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel-ന്റെ കാരണം</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>റഫറൻസ്</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>രജിസ്ട്രേഷൻ</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>രജിസ്ട്രേഷൻ തരം</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>റീസെറ്റ്</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>റിവേഴ്സ് ചാർജ് (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>നിങ്ങൾ ഉണ്ടാക്കിയ എല്ലാ ഇൻവോയ്സുകളും കാണുക, കൈകാര്യം ചെയ്യുക</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>വിൽപന രേഖകൾ</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>വിൽപന ഇൻവോയ്സ്</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>വിൽപന തുക</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>ഇൻവോയ്സ് നമ്പറോ കസ്റ്റമറോ തിരയുക...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>നമ്പറോ കസ്റ്റമറോ തിരയുക...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>ഉൽപ്പന്നം/സേവനം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>കസ്റ്റമർക്ക് അയക്കുക</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>കാലാവധി നിശ്ചയിക്കുക</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>അയക്കേണ്ട വിലാസം</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>ഒപ്പിട്ട QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field അനുസരിച്ച് ക്രമീകരിക്കുക</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>ക്രമം: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>സാധാരണ ടാക്സ് ഇൻവോയ്സ്</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>ഉപ ആകെ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>സംഗ്രഹം</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>സപ്ലൈ</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>സപ്ലൈയുടെ കാരണം</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>നികുതി ബാധകം: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>പേയ്മെന്റ് ഈ കസ്റ്റമറുടെ ഇൻവോയ്സുകളിൽ ചേർത്തു</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>പേയ്മെന്റുകൾ വായിക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>ഈ ഡോക്യുമെന്റ് ഇതിനകം റദ്ദാക്കിയതാണ്</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>സ്വീകർത്താവ്: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>ആകെ </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>ആകെ തുക</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>ആകെ ബിൽ ചെയ്തത്</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>ആകെ ഐറ്റങ്ങൾ</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>ആകെ ലഭിച്ചത്</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>ആകെ ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>ആകെ: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>ആകെ: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>എല്ലാ ഇൻവോയ്സുകളും പേയ്മെന്റുകളും ശ്രദ്ധിക്കുക</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>ഗതാഗത രീതി</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>ട്രാൻസ്പോർട്ടർ GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>ട്രാൻസ്പോർട്ടറുടെ പേര്</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>അടയ്ക്കാത്തത്</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>സാധുത: @toIso8601String വരെ</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>വാഹനം</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>വാഹന നമ്പർ</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF കാണുക</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• പുതിയ വിൽപന ഇൻവോയ്സ് ഉണ്ടാകും</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• പുതിയ വിൽപന ഇൻവോയ്സ് ഉണ്ടാകും</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• യഥാർത്ഥ @typeLabel മാറ്റിയതായി രേഖപ്പെടുത്തും</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• സ്റ്റോക്ക് കുറയും</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• എല്ലാ ഐറ്റങ്ങളുടെയും സ്റ്റോക്ക് കുറയും</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• ഈ @typeLabel മാറ്റിയതായി രേഖപ്പെടുത്തും</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>പുതിയ 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>പുതിയ 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>തുടങ്ങാൻ ആദ്യ കസ്റ്റമറെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>ലഭിച്ച തുക</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>ബാക്കി തുക</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>കസ്റ്റമർ വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" ഡിലീറ്റ് ചെയ്യണോ? ഇത് തിരുത്താനാവില്ല.</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>കസ്റ്റമറെ ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>ഇൻവോയ്സ് ചരിത്രം</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>ബിസിനസ് കോൺടാക്റ്റുകളും ബിൽ വിവരങ്ങളും കൈകാര്യം ചെയ്യുക</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>ഇതുവരെ കസ്റ്റമർമാരില്ല</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>ഇതുവരെ ഇൻവോയ്സുകളില്ല</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>പേയ്മെന്റുകളൊന്നും രേഖപ്പെടുത്തിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>പേയ്മെന്റ് ചരിത്രം</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>പേയ്മെന്റ് രീതി</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>കസ്റ്റമറുടെ പേയ്മെന്റ് രേഖപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>പേയ്മെന്റ് രേഖപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>റഫറൻസ് / കുറിപ്പ് (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>പേര്, GSTIN, ഫോൺ അല്ലെങ്കിൽ ഇമെയിൽ വഴി തിരയുക...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>പേയ്മെന്റ് ആദ്യം ഏറ്റവും പഴയ ബാക്കി ഇൻവോയ്സുകളിൽ ചേർക്കും.</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>ആകെ ബിൽ</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>ആകെ അടച്ചത്</translation>
    </message>
    <message>
        <source> items</source>
        <translation> ഇനങ്ങൾ</translation>
    </message>
    <message>
        <source> left</source>
        <translation> ബാക്കി</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value കൂടി</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value ഇനങ്ങൾ കൂടി</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value കൂടി ബാക്കി</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1 ഇനത്തിന്റെ സ്റ്റോക്ക് കുറവാണ്</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count പാർട്ടികൾ</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices ബില്ലുകളുടെ കാലാവധി കഴിഞ്ഞു</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items ഇനങ്ങൾ ശ്രദ്ധിക്കണം</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@low ഇനങ്ങളുടെ സ്റ്റോക്ക് കുറവാണ്</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low കുറവ്</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock സ്റ്റോക്ക് തീർന്നു</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency വില</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid ബില്ലുകൾ@value ബാക്കി</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid ബാക്കി · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>ഇനം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>സ്റ്റോക്ക് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>സപ്ലയർ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>സ്റ്റോക്ക് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>അലേർട്ടുകളും അറിയിപ്പുകളും</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>ഇതുവരെ</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>എല്ലാ ബില്ലുകളും അടച്ചു</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>എല്ലാ സപ്ലയർമാരും</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B ബില്ലുകൾ</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C ആകെ</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>കാറ്റലോഗ് ഇനങ്ങൾ</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>പിരിക്കുക</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>തുടങ്ങാൻ ആദ്യ ബിൽ ഉണ്ടാക്കുക</translation>
    </message>
    <message>
        <source>Credit Note Adjustment</source>
        <translation>ക്രെഡിറ്റ് നോട്ട് ക്രമീകരണം</translation>
    </message>
    <message>
        <source>Credit Notes Count</source>
        <translation>ക്രെഡിറ്റ് നോട്ടുകളുടെ എണ്ണം</translation>
    </message>
    <message>
        <source>Current inventory position across your catalogue</source>
        <translation>നിങ്ങളുടെ കാറ്റലോഗിലെ ഇപ്പോഴത്തെ സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>പിശക്</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>എല്ലാം അടച്ചുതീർത്തു</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>ചെലവ് അനുപാതം</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>ഓഡിറ്റ് ലോഗുകൾ ലോഡ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>നിങ്ങളുടെ ബിസിനസിന്റെ സാമ്പത്തിക ചിത്രം</translation>
    </message>
    <message>
        <source>GSTR-1</source>
        <translation>GSTR-1</translation>
    </message>
    <message>
        <source>GSTR-1 Summary</source>
        <translation>GSTR-1 സംഗ്രഹം</translation>
    </message>
    <message>
        <source>GSTR-1, GSTR-3B &amp; Annual Returns</source>
        <translation>GSTR-1, GSTR-3B, വാർഷിക റിട്ടേണുകൾ</translation>
    </message>
    <message>
        <source>GSTR-3B</source>
        <translation>GSTR-3B</translation>
    </message>
    <message>
        <source>GSTR-3B Summary</source>
        <translation>GSTR-3B സംഗ്രഹം</translation>
    </message>
    <message>
        <source>GSTR-9 (Annual)</source>
        <translation>GSTR-9 (വാർഷികം)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 വാർഷിക റിട്ടേൺ (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>മൊത്ത മാർജിൻ</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>മൊത്ത ലാഭം</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>മതിയായത്</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>നമസ്കാരം, @name 👋</translation>
    </message>
    <message>
        <source>ITC CGST</source>
        <translation>ITC CGST</translation>
    </message>
    <message>
        <source>ITC Cess</source>
        <translation>ITC സെസ്</translation>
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
        <translation>ഇനം</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>കാറ്റലോഗിൽ</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>ഇൻപുട്ട് ടാക്സ് ക്രെഡിറ്റ്</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>ഇനങ്ങളുടെ സ്റ്റോക്ക് വിവരം</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>കഴിഞ്ഞ 7 ദിവസത്തെ ദിവസ വരുമാനം</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>കുറയ്ക്കുക: സാധനങ്ങളുടെ വില (വാങ്ങൽ)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>കുറയ്ക്കുക: പ്രവർത്തന ചെലവുകൾ</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>കുറഞ്ഞ സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>കുറഞ്ഞ സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>പിരിക്കാനുള്ള പണം</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>മാസം</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>അറ്റ മാർജിൻ</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>അറ്റാദായം / (നഷ്ടം)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>അടയ്ക്കേണ്ട അറ്റ നികുതി</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>പുതിയ പാർട്ടി</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>പുതിയ സപ്ലയർ</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>ഓഡിറ്റ് ലോഗുകളൊന്നുമില്ല</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>കാറ്റലോഗിൽ ഇനങ്ങളൊന്നുമില്ല</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>ഡാറ്റ ലഭ്യമല്ല</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>ഒന്നും ബാക്കിയില്ല</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>സ്റ്റോക്ക് തീർന്നു</translation>
    </message>
    <message>
        <source>Output CGST</source>
        <translation>ഔട്ട്പുട്ട് CGST</translation>
    </message>
    <message>
        <source>Output Cess</source>
        <translation>ഔട്ട്പുട്ട് സെസ്</translation>
    </message>
    <message>
        <source>Output IGST</source>
        <translation>ഔട്ട്പുട്ട് IGST</translation>
    </message>
    <message>
        <source>Output SGST</source>
        <translation>ഔട്ട്പുട്ട് SGST</translation>
    </message>
    <message>
        <source>Outward Taxable</source>
        <translation>പുറത്തേക്കുള്ള നികുതി വിധേയം</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>കാലാവധി കഴിഞ്ഞു</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>ലാഭ-നഷ്ട വിശദാംശം</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>ലാഭ-നഷ്ട പ്രസ്താവന</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>ലാഭ-നഷ്ടം</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>റീഓർഡർ</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>സമീപകാല ബില്ലുകൾ</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>ലഭിച്ച സ്റ്റോക്ക് രേഖപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>വരുമാനം</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>നില</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>വിൽപ്പന പ്രകടനം</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>വിൽപ്പന വരുമാനം</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>മാസം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items-ൽ @visible കാണിക്കുന്നു</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>സ്റ്റോക്ക് ചരിത്രം</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>സ്റ്റോക്ക് അവലോകനം</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>സ്റ്റോക്ക് മൂല്യം</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>സിസ്റ്റം പ്രവർത്തനവും മാറ്റങ്ങളുടെ ചരിത്രവും</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>ഈ മാസം</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>പിരിക്കാനുള്ളത്</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>നികുതി നിരക്ക് പ്രകാരം</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>നികുതി വിധേയം: ₹@value | നികുതി: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>പിരിക്കാനുള്ളത്</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>ഇന്ന്</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>ആകെ ക്ലെയിം ചെയ്ത ITC</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>ആകെ ബില്ലുകൾ</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>ആകെ വരുമാനം</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>ആകെ പിരിച്ച നികുതി</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>ആകെ അടച്ച നികുതി</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>ആകെ നികുതി വിധേയ മൂല്യം</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>ആകെ വിറ്റുവരവ്</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>ആകെ സജീവം</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>പ്രവണത</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>സ്റ്റോക്കിലെ യൂണിറ്റുകൾ</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>ഉപയോക്താവ് #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>എല്ലാം കാണുക</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>എല്ലാം കാണുക</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>കാറ്റലോഗ് കാണുക</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>ആഴ്ച</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>വീണ്ടും സ്വാഗതം, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>ഒറ്റനോട്ടത്തിൽ നിങ്ങളുടെ ബിസിനസ്</translation>
    </message>
    <message>
        <source>there</source>
        <translation>സുഹൃത്തേ</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count ബില്ലുകൾ</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>ഈ പേരിൽ ഒരു വിഭാഗം ഇതിനകം ഉണ്ട്</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>ഇതേ പേരും ഫോണുമുള്ള സപ്ലയർ ഇതിനകം ഉണ്ട്.</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>ചെലവ് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>സ്റ്റോക്ക് IN ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>നിങ്ങളുടെ പട്ടികയിൽ സാധനങ്ങളോ സേവനങ്ങളോ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>തുക *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; എന്ന പേരിൽ ഒരു ഇനം ഇതിനകം ഉണ്ട്.</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>ബാങ്ക്</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>ബാങ്ക് വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>അടിസ്ഥാന വില / യൂണിറ്റ്</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>അടിസ്ഥാന വില</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>ശാഖയുടെ പേര്</translation>
    </message>
    <message>
        <source>CESS %</source>
        <translation>CESS %</translation>
    </message>
    <message>
        <source>CESS Rate (%)</source>
        <translation>CESS നിരക്ക് (%)</translation>
    </message>
    <message>
        <source>CESS rate</source>
        <translation>CESS നിരക്ക്</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>കാർഡ്</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>വിഭാഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>വിഭാഗം</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>സ്ഥിരീകരിക്കുക</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>നികുതി ഉൾപ്പെടെ വില</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>നിലവിലെ സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>ഇനം ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>സപ്ലയറെ ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; ഇല്ലാതാക്കണോ? ഇത് തിരികെ മാറ്റാനാവില്ല.</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>സപ്ലയർ &quot;@name&quot; ഇല്ലാതാക്കണോ? ഇത് തിരികെ മാറ്റാനാവില്ല.</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>വിവരണം *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>വിവരണവും തുകയും ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>ചെലവ് തിരുത്തുക</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>ഇനം തിരുത്തുക</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>സപ്ലയറെ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>പിശക്: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST ഇല്ലാതെ (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>ചെലവ് വിഭാഗങ്ങൾ</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST തുക</translation>
    </message>
    <message>
        <source>GST Rate</source>
        <translation>GST നിരക്ക്</translation>
    </message>
    <message>
        <source>GST Rate (%)</source>
        <translation>GST നിരക്ക് (%)</translation>
    </message>
    <message>
        <source>GST rate</source>
        <translation>GST നിരക്ക്</translation>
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
        <translation>HSN/SAC കോഡ്</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value</source>
        <translation>HSN: @hsnSacCode • ₹ @sellingPrice • @gstRate% GST@value</translation>
    </message>
    <message>
        <source>ITEM NAME</source>
        <translation>ഇനത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST ഉൾപ്പെടെ (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>സ്റ്റോക്ക് ചരിത്രം</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>ഇൻവോയ്സിൽ വിറ്റു</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>ഇൻവോയ്സ് നം.</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>മറ്റ് ഇനങ്ങളുള്ള ഇൻവോയ്സുകൾ ഇവിടെ കാണിക്കില്ല.</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>ഈ ഇനമുള്ള ഇൻവോയ്സുകൾ</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>ഇന പട്ടിക</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>ഇനത്തിന്റെ ഇൻവോയ്സുകൾ</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>ഇനത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>ഇനത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>ഇന ആകെ</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>ഇനത്തിന്റെ മൂല്യം</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>സാധനങ്ങൾ, സേവനങ്ങൾ, നികുതി നിരക്കുകൾ നിയന്ത്രിക്കുക</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>നിങ്ങളുടെ സപ്ലയർമാരെയും വിൽപ്പനക്കാരെയും നിയന്ത്രിക്കുക</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>പുതിയ വിഭാഗത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>ചെലവുകൾ ഒന്നും കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName ന് ഇതുവരെ ഇൻവോയ്സുകൾ ഇല്ല</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>ഇതുവരെ ഇനങ്ങളില്ല</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>ഇടപാട് ചരിത്രം ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>തിരഞ്ഞെടുത്ത ഇനത്തിന്റെ അളവും വിലയും മാത്രം കാണിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>പേയ്മെന്റ്</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>ഫോൺ: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>സാധനങ്ങളും സേവനങ്ങളും</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>വാങ്ങൽ (GST ഇല്ലാതെ)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>വാങ്ങൽ (GST ഉൾപ്പെടെ)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>വാങ്ങൽ വില</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>വാങ്ങൽ വില</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>വിറ്റ അളവ്</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>റഫ്: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>റഫറൻസ് / കുറിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>വീണ്ടും ഓർഡർ നില</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>വിൽപ്പന വില</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>നികുതി ഉൾപ്പെടെ വിൽപ്പന വില</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>പേരോ HSN/SAC കോഡോ ഉപയോഗിച്ച് തിരയുക...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>ചെലവുകൾ തിരയുക...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>സപ്ലയർമാരെ തിരയുക...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>വിൽപ്പന (GST ഇല്ലാതെ)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>വിൽപ്പന (GST ഉൾപ്പെടെ)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>വിൽപ്പന വില</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>ഇനം തിരുത്തുമ്പോൾ വിൽപ്പന വില ശൂന്യമാകരുത്. വില നൽകുക അല്ലെങ്കിൽ റദ്ദാക്കുക.</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>സംസ്ഥാന കോഡ്</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>സ്റ്റോക്ക് ചേർത്തു</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>സപ്ലയറുടെ പേര്</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>നികുതി ബാധകം: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>ഈ ഇനം ഇനി പട്ടികയിൽ ഇല്ല</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>ഈ ഇനം @count വാങ്ങൽ വരികളിൽ ഉപയോഗിച്ചിട്ടുണ്ട്.</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>ആകെ ചെലവ്</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>ബിസിനസ് ചെലവുകൾ നോക്കി നിയന്ത്രിക്കുക</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>വിഭാഗമില്ല</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>യൂണിറ്റ് (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>അജ്ഞാത ഉപഭോക്താവ്</translation>
    </message>
    <message>
        <source> + @cessRate% CESS</source>
        <translation> + @cessRate% CESS</translation>
    </message>
    <message>
        <source>
Ref: @referenceId</source>
        <translation>
റഫ്: @referenceId</translation>
    </message>
    <message>
        <source>Manage company profile, backups and app information</source>
        <translation>കമ്പനി പ്രൊഫൈൽ, ബാക്കപ്പ്, ആപ്പ് വിവരങ്ങൾ കൈകാര്യം ചെയ്യുക</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>കമ്പനി പ്രൊഫൈൽ</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>ബിസിനസ് വിവരങ്ങൾ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>കമ്പനിയുടെ പേര്, GST, ബന്ധപ്പെടാനുള്ള വിവരം, വിലാസം പുതുക്കുക@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>ആപ്പ്</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>പതിപ്പ് വിവരം</translation>
    </message>
    <message>
        <source>ZUB Desktop v@version</source>
        <translation>ZUB ഡെസ്ക്ടോപ്പ് v@version</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>ഏറ്റവും പുതിയത്</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>അപ്ഡേറ്റ് ഉണ്ടോ എന്ന് നോക്കുക</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>പുതിയ പതിപ്പ് ലഭ്യമാണോ എന്ന് നോക്കുക</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>സേവന നിബന്ധനകൾ</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>സോഫ്റ്റ്‌വെയർ ഉപയോഗ മാർഗ്ഗനിർദ്ദേശങ്ങൾ കാണുക</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>ഡാറ്റ മാനേജ്മെന്റ്</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>ഡാറ്റ ബാക്കപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>നിങ്ങളുടെ എല്ലാ ഡാറ്റയുടെയും എൻക്രിപ്റ്റ് ചെയ്ത .zubbak ഫയൽ സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>ഡാറ്റ പുനഃസ്ഥാപിക്കുക</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>മുമ്പ് സേവ് ചെയ്ത ബാക്കപ്പ് ഫയലിൽ നിന്ന് പുനഃസ്ഥാപിക്കുക</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>ബാക്കപ്പ് പാസ്‌വേഡ്</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>ബാക്കപ്പ് എൻക്രിപ്റ്റ് ചെയ്യാൻ ശക്തമായ പാസ്‌വേഡ് നൽകുക. പുനഃസ്ഥാപിക്കാൻ ഇത് ആവശ്യമാണ്.</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>എൻക്രിപ്റ്റ് ചെയ്ത ബാക്കപ്പ് സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>എൻക്രിപ്റ്റ് ചെയ്ത ബാക്കപ്പുകൾ (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>എൻക്രിപ്റ്റ് ചെയ്ത ബാക്കപ്പ് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>പുനഃസ്ഥാപന പാസ്‌വേഡ്</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>ഈ ബാക്കപ്പ് എൻക്രിപ്റ്റ് ചെയ്യാൻ ഉപയോഗിച്ച പാസ്‌വേഡ് നൽകുക.</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>ബാക്കപ്പ് പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>മുന്നറിയിപ്പ്: ഇപ്പോഴുള്ള ZUB ഡാറ്റ ഈ ബാക്കപ്പ് ഉപയോഗിച്ച് മാറ്റിയെഴുതും.</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>പുനഃസ്ഥാപിക്കുക</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>പാസ്‌വേഡ്</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>പാസ്‌വേഡ് മറയ്ക്കുക</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>പാസ്‌വേഡ് കാണിക്കുക</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>പാസ്‌വേഡ് സ്ഥിരീകരിക്കുക</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · നിങ്ങളുടെ Google അക്കൗണ്ടിൽ സേവ് ചെയ്യുന്നു...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · ഇതുവരെ Google അക്കൗണ്ടിൽ സേവ് ചെയ്തിട്ടില്ല (വീണ്ടും ശ്രമിക്കും)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · നിങ്ങളുടെ Google അക്കൗണ്ടിൽ സേവ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ഒരിക്കലുമില്ല</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>പാസ്‌വേഡുകൾ പൊരുത്തപ്പെടുന്നില്ല</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>എൻക്രിപ്റ്റ് ചെയ്ത ബാക്കപ്പ് ഇവിടെ സേവ് ചെയ്തു: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>പിശക്: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>ഡാറ്റ വിജയകരമായി പുനഃസ്ഥാപിച്ചു.</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>ബാക്കപ്പ് പുനഃസ്ഥാപിച്ചു, പക്ഷേ ഡാറ്റ വീണ്ടും ലോഡ് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>കമ്പനി: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>ബാക്കപ്പ് ഫോർമാറ്റ്: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>സൃഷ്ടിച്ചത്: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>ടേബിളുകൾ: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>ആകെ വരികൾ: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>പേയ്‌മെന്റുകൾ</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ഉപയോക്താക്കൾ</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>ബാക്കപ്പ് ഫയൽ വായിക്കാനായില്ല: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>ബാക്കപ്പ് ഫയൽ 2 GiB-യേക്കാൾ വലുതാണ്.</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>ഈ ബാക്കപ്പിൽ ആപ്പിന്റെ പുതിയ പതിപ്പിലെ ടേബിളുകൾ ഉണ്ട്: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>ഈ ബാക്കപ്പ് ഈ ഡാറ്റാബേസിന് ചേരുന്നില്ല: ടേബിൾ @table-ൽ @column എന്ന കോളം ഇല്ല.</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>ഈ ബാക്കപ്പ് കേടാണ്: @table-ലെ @row വരി ഇല്ലാത്ത ഒരു റെക്കോർഡിനെ സൂചിപ്പിക്കുന്നു.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>ഈ ബാക്കപ്പ് Tarvellon-ന്റെ പുതിയ പതിപ്പിൽ ഉണ്ടാക്കിയതാണ്. ദയവായി Tarvellon അപ്ഡേറ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>തെറ്റായ പാസ്‌വേഡ് അല്ലെങ്കിൽ കേടായ ബാക്കപ്പ് ഫയൽ.</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>ഡാറ്റാബേസ് ബന്ധിപ്പിച്ചിട്ടില്ല.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>അക്കൗണ്ട് നീക്കം ചെയ്യുക</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>അക്കൗണ്ട് നീക്കം ചെയ്യുന്നത് സ്ഥിരമാണ്, തിരിച്ചെടുക്കാനാവില്ല. ആദ്യം നിങ്ങളുടെ ഡാറ്റ എക്സ്പോർട്ട് ചെയ്യുക — നീക്കിയ ശേഷം അത് തിരികെ കിട്ടില്ല.</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>എന്തൊക്കെ നീക്കം ചെയ്യും</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>നിങ്ങളുടെ Tarvellon അക്കൗണ്ടും അതിന്റെ Google സൈൻ-ഇൻ ലിങ്കും</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>ഓൺലൈനിൽ സൂക്ഷിച്ച ബിസിനസ് വിവരങ്ങൾ (കമ്പനിയുടെ പേര്, GSTIN, വിലാസം, ഫോൺ, ഇമെയിൽ)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>ഈ ഉപകരണത്തിലെ എല്ലാ ബിസിനസ് ഡാറ്റയും: കസ്റ്റമർമാർ, ബില്ലുകൾ, സാധനങ്ങൾ, സ്റ്റോക്ക്, പേയ്‌മെന്റുകൾ, ചെലവുകൾ, ശമ്പളം</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>എന്ത് ബാക്കിയാകും: വാലറ്റ് ടോപ്-അപ്പ്, മെസേജ് ചാർജ് രേഖകൾ, നിങ്ങളുടെ കസ്റ്റമർമാരുടെ വിവരങ്ങൾ ഇല്ലാതെ, ഇന്ത്യൻ നികുതി നിയമം ആവശ്യപ്പെടുന്നത്ര കാലം. നിങ്ങൾ സേവ് ചെയ്ത ബാക്കപ്പ് ഫയലുകളും Google Drive ലെ ബാക്കപ്പുകളും നീക്കില്ല.</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>നിങ്ങളുടെ ഡാറ്റ എക്സ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>നിങ്ങളുടെ എല്ലാ ഡാറ്റയുടെയും എൻക്രിപ്റ്റ് ചെയ്ത ബാക്കപ്പ് ഫയൽ (.zubbak) സേവ് ചെയ്യുക. പാസ്‌വേഡ് സൂക്ഷിച്ചുവയ്ക്കുക — Tarvellon ൽ ബാക്കപ്പ് തിരികെ കൊണ്ടുവരാൻ അത് വേണം.</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>ബാക്കപ്പ് സേവ് ചെയ്തു: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>വീണ്ടും എക്സ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>ബാക്കപ്പ് എക്സ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>നിങ്ങളുടെ അക്കൗണ്ട് നീക്കം ചെയ്യുക</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>ഉറപ്പാക്കാൻ @confirmationWord ടൈപ്പ് ചെയ്യുക. നിങ്ങളുടെ അക്കൗണ്ടും ഈ ഉപകരണത്തിലെ ഡാറ്റയും ഉടൻ നീക്കം ചെയ്യും.</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>ആദ്യം നിങ്ങളുടെ ഡാറ്റ എക്സ്പോർട്ട് ചെയ്യുക. ബാക്കപ്പ് സേവ് ചെയ്തതിനു ശേഷമേ നീക്കാനാകൂ.</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>ഉറപ്പാക്കാൻ @confirmationWord ടൈപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>നീക്കം ചെയ്യുന്നു...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>എന്റെ അക്കൗണ്ട് നീക്കം ചെയ്യുക</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>വാലറ്റിൽ ബാലൻസ് കുറവാണ്</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>പണം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>വാലറ്റ് ബാലൻസ്</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>വാലറ്റ് മരവിപ്പിച്ചിരിക്കുന്നു — സപ്പോർട്ടിനെ ബന്ധപ്പെടുക</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>പേയ്‌മെന്റ് പേജ് വീണ്ടും തുറക്കുക</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>പേയ്‌മെന്റ് ലിങ്ക് കോപ്പി ചെയ്യുക</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>വാലറ്റിൽ പണം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>തുക (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>നിങ്ങൾ അടയ്ക്കുന്നത്</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>പേയ്‌മെന്റ് ഗേറ്റ്‌വേ ഫീസ്</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>വാലറ്റിൽ ചേരുന്നത്</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>നിങ്ങളുടെ ബ്രൗസറിൽ Razorpay യുടെ സുരക്ഷിത പേയ്‌മെന്റ് പേജ് തുറക്കും. ഒരു വെബ്സൈറ്റിലും സൈൻ-ഇൻ വേണ്ട. UPI, കാർഡ് അല്ലെങ്കിൽ നെറ്റ് ബാങ്കിംഗ് വഴി പണമടയ്ക്കുക; ബാലൻസ് ഇവിടെ തനിയെ പുതുക്കും.</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>പേയ്‌മെന്റിലേക്ക് പോകുക</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>വാലറ്റ് ഇടപാടുകൾ</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>മെസേജ് ചരിത്രം</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>ഇതുവരെ വാലറ്റ് ഇടപാടുകളില്ല.
തുടങ്ങാൻ പണം ചേർക്കുക.</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>ഇതുവരെ മെസേജുകളൊന്നും അയച്ചിട്ടില്ല.
ഒരു ബിൽ തുറന്ന് അയയ്ക്കുക ബട്ടൺ ഉപയോഗിക്കുക.</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp ബിൽ, ഓർമ്മപ്പെടുത്തൽ മെസേജുകൾക്കുള്ള പ്രീപെയ്ഡ് ബാലൻസ്</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>സെർവറിലേക്ക് എത്താനായില്ല. നിങ്ങളുടെ ഇന്റർനെറ്റ് കണക്ഷൻ പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>ആദ്യം ക്രമീകരണങ്ങളിൽ ഒരു Google അക്കൗണ്ട് ലിങ്ക് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>വാലറ്റ് സേവനത്തിലേക്ക് എത്താനായില്ല. ഇന്റർനെറ്റ് കണക്ഷൻ പരിശോധിച്ച് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>ആദ്യം Google ഉപയോഗിച്ച് സൈൻ ഇൻ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>വാലറ്റ് സേവനം തെറ്റായ ഓർഡർ നൽകി. വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>ഈ ബിൽ റദ്ദാക്കിയതാണ്.</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>കസ്റ്റമർക്ക് ഫോൺ നമ്പർ ഇല്ല</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>കസ്റ്റമറുടെ ഫോൺ നമ്പർ ശരിയല്ല</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>അയയ്ക്കുന്നതിന് മുമ്പ് ബിൽ സേവ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>ഈ മെസേജ് ഇപ്പോഴും അയച്ചുകൊണ്ടിരിക്കുന്നു. വീണ്ടും അയയ്ക്കുന്നതിന് മുമ്പ് ഒരു മിനിറ്റ് കഴിഞ്ഞ് വാലറ്റ് &amp; മെസേജുകൾ നോക്കുക.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>മെസേജ് അയയ്ക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>ഈ ഫോൺ നമ്പർ WhatsApp ൽ ഇല്ല.</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>ഇപ്പോൾ വളരെയധികം മെസേജുകൾ പോകുന്നു. ഒരു മിനിറ്റ് കഴിഞ്ഞ് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>ഇപ്പോൾ WhatsApp വഴി അയയ്ക്കാൻ കഴിയില്ല. പിന്നീട് ശ്രമിക്കുക അല്ലെങ്കിൽ സപ്പോർട്ടിനെ ബന്ധപ്പെടുക.</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>ഓട്ടോ ഓർമ്മപ്പെടുത്തലുകൾ: @sent അയച്ചു, @already ഇന്ന് മുമ്പേ അയച്ചവ</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, നിർത്തി — വാലറ്റ് ബാലൻസ് കുറവ്</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — നിർത്തി: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>ഓട്ടോ ബാക്കപ്പ്</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>ഡ്രൈവ്</translation>
    </message>
    <message>
        <source>session</source>
        <translation>സെഷൻ</translation>
    </message>
    <message>
        <source>database</source>
        <translation>ഡാറ്റാബേസ്</translation>
    </message>
    <message>
        <source>google link</source>
        <translation>Google ലിങ്ക്</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>മുൻഗണനകൾ</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>വാലറ്റ് കാഷ്</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>ബില്ലിംഗ്</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>വാങ്ങലുകൾ</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>ശമ്പളം</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>ഇതുവരെ ലഭ്യമല്ല</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>ക്രമീകരണങ്ങളിൽ ഓണാക്കുക</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>വാലറ്റ് ബാലൻസ് കുറവാണ്</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>അയയ്ക്കുന്നു...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>ഈ മെസേജിന് @formatPaise വേണം, പക്ഷേ നിങ്ങളുടെ വാലറ്റിൽ @formatPaise2 ആണ് ഉള്ളത്. തുടരാൻ കുറഞ്ഞത് @formatPaise3 ചേർക്കുക.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>ദയവായി വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>കസ്റ്റമർ</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name ന് പേയ്‌മെന്റ് ഓർമ്മപ്പെടുത്തൽ അയച്ചു (@price ചെലവായി).</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name ന് ബിൽ വിവരങ്ങൾ അയച്ചു (@price ചെലവായി).</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>ഈ ബില്ലിന് ഇന്ന് ഓർമ്മപ്പെടുത്തൽ പോയിക്കഴിഞ്ഞു. നാളെ വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>തുക നിങ്ങളുടെ വാലറ്റിലേക്ക് തിരികെ വന്നു.</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>പേയ്‌മെന്റ് ഓർമ്മപ്പെടുത്തൽ അയയ്ക്കുക</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>ഒരു തവണ പരമാവധി @formatPaise ചേർക്കാം.</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>കുറഞ്ഞത് @formatPaise നൽകുക.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>വാലറ്റ് സ്ക്രീനിൽ &quot;പേയ്‌മെന്റ് ലിങ്ക് കോപ്പി ചെയ്യുക&quot; ഉപയോഗിച്ച് ഏത് ബ്രൗസറിലും തുറക്കുക.</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>നിങ്ങളുടെ വാലറ്റിൽ Rs. @value ചേർത്തു.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;പേയ്‌മെന്റ് ലിങ്ക് കോപ്പി ചെയ്യുക&quot; ഉപയോഗിച്ച് ഏത് ബ്രൗസറിലും തുറക്കുക.</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise അടയ്ക്കാൻ ഇത് ഏത് ബ്രൗസറിലും പേസ്റ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / മെസേജ്</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>പേയ്‌മെന്റ് തയ്യാറാക്കുന്നു...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>ബ്രൗസറിൽ പേയ്‌മെന്റിനായി കാത്തിരിക്കുന്നു...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>കുറഞ്ഞത് @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>പണം ചേർത്തു (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>മെസേജ് അയച്ചു@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>റീഫണ്ട് — മെസേജ് പോയില്ല</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>സപ്പോർട്ട് ശരിയാക്കി</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>ബാലൻസ് @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon ന്റെ ഈ പതിപ്പിൽ ഇതുവരെ ബാക്കപ്പ് സേവ് ചെയ്യാനാകില്ല.</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>നിങ്ങളുടെ മെസേജ് വാലറ്റും അതിലെ ബാലൻസും</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>നിങ്ങളുടെ മെസേജ് വാലറ്റ് — @formatPaise ബാലൻസ് നഷ്ടമാകും. ഇതിൽ സഹായം വേണമെങ്കിൽ നീക്കുന്നതിന് മുമ്പ് @email ലേക്ക് ഇമെയിൽ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>നിങ്ങളുടെ മെസേജ് വാലറ്റ്</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>സെർവറിലേക്ക് എത്താനായില്ല. ഇന്റർനെറ്റ് കണക്ഷൻ പരിശോധിച്ച് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>നിങ്ങളുടെ ഓൺലൈൻ അക്കൗണ്ട് നീക്കം ചെയ്തു, പക്ഷേ ഈ കമ്പ്യൂട്ടറിൽ നിന്ന് എല്ലാം നീക്കാനായില്ല: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>നിങ്ങളുടെ അക്കൗണ്ടും ഈ ഉപകരണത്തിലെ ഡാറ്റയും നീക്കം ചെയ്തു.</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>സ്റ്റോക്കിൽ: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl" എന്നതിന് ഐറ്റം ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>നിലവിലെ സ്റ്റോക്ക് @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>വാങ്ങൽ വില / യൂണിറ്റ്</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>നികുതി ബാധകമായ തുക</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST തുക</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>ശേഷമുള്ള സ്റ്റോക്ക്</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>സപ്ലയർമാരെ ഇംപോർട്ട് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>ഐറ്റങ്ങൾ ഇംപോർട്ട് ചെയ്യാനായില്ല: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count സപ്ലയർമാരെ ഇംപോർട്ട് ചെയ്തു</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>ഇതുവരെ സ്റ്റോക്ക് ഐറ്റങ്ങളില്ല</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>ആദ്യം കാറ്റലോഗിൽ ഒരു പ്രോഡക്റ്റ് ചേർക്കുക, പിന്നെ അതിന്റെ സ്റ്റോക്ക് ഇവിടെ രേഖപ്പെടുത്തുക.</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>ഏത് ഐറ്റമാണ് വന്നത്?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>ഐറ്റത്തിന്റെ പേരോ HSN-ഓ തിരയുക</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>ലഭിച്ച അളവ്</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>സ്റ്റോക്കിൽ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>ദയവായി കാത്തിരിക്കുക</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>ഇംപോർട്ട് / ടെംപ്ലേറ്റ്</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>ടെംപ്ലേറ്റ് ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel-ൽ നിന്ന് ഇംപോർട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>എക്സ്പോർട്ട് / Excel തുറക്കുക</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel വർക്ക്ബുക്കുകൾ (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>ഓർമ്മപ്പെടുത്തലുകൾ അയയ്ക്കുക</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>ഓർമ്മപ്പെടുത്തലുകൾ അയയ്ക്കാൻ ഇന്റർനെറ്റിൽ കണക്റ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>ആദ്യം ക്രമീകരണങ്ങളിൽ WhatsApp സന്ദേശങ്ങൾ ഓണാക്കുക.</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>പേയ്‌മെന്റ് ഓർമ്മപ്പെടുത്തലുകൾ അയയ്ക്കണോ?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>കുടിശ്ശികയുള്ള @count ബില്ലുകൾക്ക് ഇതിൽ ഓർമ്മപ്പെടുത്തൽ പോകും: @channels.

പരമാവധി ചെലവ്: വാലറ്റിൽ നിന്ന് ₹@cost (ഇന്ന് ഇതിനകം ഓർമ്മപ്പെടുത്തിയ ബില്ലുകൾ സൗജന്യമായി ഒഴിവാക്കും).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>അയയ്ക്കുക</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>ഓർമ്മപ്പെടുത്തലുകൾ അയയ്ക്കുന്നു...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total-ൽ @done സന്ദേശങ്ങൾ പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent അയച്ചു, @already ഇന്ന് ഇതിനകം അയച്ചവ</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count ഇപ്പോഴും അയയ്ക്കുന്നു</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count എണ്ണത്തിന് ശരിയായ ഫോൺ നമ്പറില്ല</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — നിർത്തി: വാലറ്റ് ബാലൻസ് കുറവാണ്</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>ഓർമ്മപ്പെടുത്തലുകൾ നിർത്തി: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 പാർട്ടി</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 ഇനം</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count ഇനങ്ങൾ</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>വർഷം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>ഇഷ്ടാനുസൃതമാക്കുക</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>ഇൻവോയ്സ് ലിസ്റ്റ് ഇഷ്ടാനുസൃതമാക്കുക</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>ചെറിയ വരികൾ</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>ഒരു സ്ക്രീനിൽ ഏകദേശം 5–8 ഇൻവോയ്സുകൾ</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>നികുതി വിവരങ്ങൾ കാണിക്കുക</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>നികുതി ബാധകമായ തുകയും GST തുകയും</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>പേയ്മെന്റ് വിവരങ്ങൾ കാണിക്കുക</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>അടച്ച തുകയും ബാക്കിയും</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive തയ്യാർ</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive കണക്റ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive കണക്റ്റ് ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>ഓട്ടോമാറ്റിക് എൻക്രിപ്റ്റഡ് ബാക്കപ്പിന് Google Drive കണക്റ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  അവസാനം: @last  അടുത്തത്: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>പഴയ ബാക്കപ്പുകൾ Google Drive-ൽ നിന്ന് നീക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ഓഫ്</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB തുറന്നിരിക്കുമ്പോൾ @autoBackupFrequency നടക്കും</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>ഓട്ടോമാറ്റിക് ബാക്കപ്പ് @autoBackupFrequency നടക്കുന്നു</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>ഓൺലൈൻ ബാക്കപ്പിനും WhatsApp മെസേജിനും നിങ്ങളുടെ Google അക്കൗണ്ട് ലിങ്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email-മായി ലിങ്ക് ചെയ്തു — മാറ്റാൻ ടാപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency എൻക്രിപ്റ്റഡ് ബാക്കപ്പ് തയ്യാർ.</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>ഓട്ടോമാറ്റിക് ബാക്കപ്പിന് ബാക്കപ്പ് പാസ്‌വേഡ് സെറ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google അക്കൗണ്ട് വിവരങ്ങൾ ഈ ഉപകരണത്തിൽ നിന്ന് നീക്കി.</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>എൻക്രിപ്റ്റഡ് ബാക്കപ്പ് Google Drive-ലേക്ക് അപ്‌ലോഡ് ചെയ്തു.</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>ഒരു Google Drive ബാക്കപ്പ് ഇപ്പോൾത്തന്നെ നടക്കുന്നു.</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>നിങ്ങളുടെ Google Drive-ൽ ബാക്കപ്പ് ഫയലുകൾ ഒന്നും കണ്ടില്ല.</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>ബാക്കപ്പ് @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type ബാക്കപ്പ് - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>ആപ്പ് പ്രവർത്തിക്കുമ്പോൾ ZUB @frequencyLabel Google Drive-ലേക്ക് ബാക്കപ്പ് എടുക്കും.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>ഓട്ടോമാറ്റിക് Google Drive ബാക്കപ്പുകൾ ഓഫാണ്.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>ഓട്ടോമാറ്റിക് Google Drive ബാക്കപ്പ് ഇനി @frequency നടക്കും.</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>ഇനിയുള്ള Google Drive ബാക്കപ്പുകൾ പുതിയ പാസ്‌വേഡിൽ നടക്കും.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>ദിവസവും</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>സെറ്റ് ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive ബാക്കപ്പ് അപ്‌ലോഡ് ചെയ്യുന്നു...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>ദിവസേനയുള്ള Google Drive ബാക്കപ്പ് നടക്കുന്നു...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>ആഴ്ചതോറുമുള്ള Google Drive ബാക്കപ്പ് നടക്കുന്നു...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>മാസംതോറുമുള്ള Google Drive ബാക്കപ്പ് നടക്കുന്നു...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>ദിവസേനയുള്ള Google Drive ബാക്കപ്പ് പൂർത്തിയായി.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>ആഴ്ചതോറുമുള്ള Google Drive ബാക്കപ്പ് പൂർത്തിയായി.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>മാസംതോറുമുള്ള Google Drive ബാക്കപ്പ് പൂർത്തിയായി.</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive ബാക്കപ്പ് പൂർത്തിയായി.</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>ദിവസേനയുള്ള Google Drive ബാക്കപ്പ് പരാജയപ്പെട്ടു.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>ആഴ്ചതോറുമുള്ള Google Drive ബാക്കപ്പ് പരാജയപ്പെട്ടു.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>മാസംതോറുമുള്ള Google Drive ബാക്കപ്പ് പരാജയപ്പെട്ടു.</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive ബാക്കപ്പ് പരാജയപ്പെട്ടു.</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive ബാക്കപ്പ്</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>ഓട്ടോ ബാക്കപ്പ്</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>ബാക്കപ്പ് എത്ര തവണ</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>ബാക്കപ്പ് എത്ര തവണ</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google അക്കൗണ്ട് നീക്കുക</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google അക്കൗണ്ട് കണക്റ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>സേവ് ചെയ്ത Drive വിവരങ്ങൾ ഈ ഉപകരണത്തിൽ നിന്ന് നീക്കുക</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>മറഞ്ഞ ആപ്പ് ബാക്കപ്പുകൾക്കായി Google Drive-ൽ സൈൻ ഇൻ ചെയ്യുക</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>ഇപ്പോൾ ബാക്കപ്പ്</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>എൻക്രിപ്റ്റഡ് ബാക്കപ്പ് നേരിട്ട് Google Drive-ലേക്ക് അപ്‌ലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive-ൽ നിന്ന് റീസ്റ്റോർ</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>മറഞ്ഞ Drive ബാക്കപ്പ് ഡൗൺലോഡ് ചെയ്ത് റീസ്റ്റോർ ചെയ്യുക</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>ബാക്കപ്പ് പാസ്‌വേഡ് മാറ്റുക</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>ഇനിയുള്ള Drive ബാക്കപ്പുകൾക്ക് പുതിയ പാസ്‌വേഡ്</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>റീസ്റ്റോർ ചെയ്യാൻ ബാക്കപ്പ് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google അക്കൗണ്ട്</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>ഇത് സേവ് ചെയ്ത Google വിവരങ്ങളും Drive ബാക്കപ്പ് പാസ്‌വേഡും ഈ ഉപകരണത്തിൽ നിന്ന് നീക്കും. Google Drive-ലെ ബാക്കപ്പുകൾ നീക്കില്ല.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>നീക്കുക</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google അക്കൗണ്ട് മാറ്റണോ?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>ഇത് ഈ ഉപകരണത്തെ ലിങ്ക് ചെയ്ത Google അക്കൗണ്ടിൽ നിന്ന് സൈൻ ഔട്ട് ചെയ്യും. മെസേജ് വാലറ്റ് Google അക്കൗണ്ടിന്റേതാണ്, അതിനാൽ മറ്റൊരു അക്കൗണ്ട് ലിങ്ക് ചെയ്താൽ ആ അക്കൗണ്ടിന്റെ വാലറ്റ് വരും. ഈ ഉപകരണത്തിലെ ZUB ഡാറ്റ മാറില്ല.</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>അക്കൗണ്ട് മാറ്റുക</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive ബാക്കപ്പ് പാസ്‌വേഡ് സെറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive ബാക്കപ്പ് പാസ്‌വേഡ് മാറ്റുക</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive ബാക്കപ്പുകൾക്ക് ഒരു പാസ്‌വേഡ് വെക്കുക. അത് സൂക്ഷിച്ചുവെക്കുക, ബാക്കപ്പ് റീസ്റ്റോർ ചെയ്യാൻ അത് വേണം.</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>പുതിയ Google Drive ബാക്കപ്പുകൾ ഈ പാസ്‌വേഡിൽ നടക്കും. പഴയ ബാക്കപ്പുകൾക്ക് അവ ഉണ്ടാക്കിയ പാസ്‌വേഡ് തന്നെ വേണം.</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>മെസേജിംഗ് സേവനങ്ങൾ</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>നിങ്ങളുടെ വാലറ്റുമായി ബന്ധിപ്പിക്കുന്നു... (ഒരിക്കൽ ഇന്റർനെറ്റ് വേണം)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>നിങ്ങളുടെ വാലറ്റ് ബാലൻസ് ലോഡ് ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>ബാലൻസ്: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>സെർവറിൽ നിന്ന് പുതുക്കാനായില്ല. @date-ന് സേവ് ചെയ്ത വിവരങ്ങൾ കാണിക്കുന്നു.</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel സന്ദേശങ്ങൾ</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>ഇൻവോയ്സ് വിവരങ്ങളും കുടിശ്ശിക അലേർട്ടുകളും അയയ്ക്കുക — ഓരോ സന്ദേശത്തിനും @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>ലഭ്യത പരിശോധിക്കാനായില്ല — മുകളിലെ വീണ്ടും ശ്രമിക്കുക അമർത്തുക</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>ഉടൻ വരുന്നു — ഈ സേവനം ഇപ്പോൾ ലഭ്യമല്ല</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>നിങ്ങളുടെ വാലറ്റ് ബാലൻസ് ₹0 ആണ്. സന്ദേശങ്ങൾ അയയ്ക്കാൻ വാലറ്റിൽ കുറഞ്ഞത് @minLabel ചേർക്കുക. സേവനം ഓണായിരിക്കും, പക്ഷേ വാലറ്റിൽ മതിയായ ബാലൻസ് ഉള്ളപ്പോൾ മാത്രമേ സന്ദേശങ്ങൾ അയയ്ക്കൂ.</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel ചേർക്കുക</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>ഇന്റർനെറ്റ് കണക്ഷൻ പരിശോധിച്ച് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>വാലറ്റ് തുറക്കുക</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>ദിവസേന സ്വയം കുടിശ്ശിക അലേർട്ടുകൾ</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>ആപ്പ് പ്രവർത്തിക്കുമ്പോൾ, കുടിശ്ശികയുള്ള ഉപഭോക്താക്കൾക്ക് ദിവസം ഒരു WhatsApp ഓർമ്മപ്പെടുത്തൽ ലഭിക്കും. ഓരോ സന്ദേശത്തിന്റെയും തുക വാലറ്റിൽ നിന്ന് എടുക്കും.</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CA-ക്ക് അയയ്ക്കുക</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>അയയ്ക്കുന്നു…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>നിങ്ങളുടെ CA-ക്ക് അയച്ചു</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>ലിങ്ക് പകർത്തുക</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA-യുടെ ഇമെയിൽ വിലാസം</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>നിങ്ങളുടെ CA-യുടെ ഇമെയിൽ വിലാസം നൽകുക.</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>ഇൻവോയ്സ് ഫയൽ തയ്യാറാക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Drive-ൽ സൈൻ ഇൻ ചെയ്യണം. ഒരു ബ്രൗസർ വിൻഡോ തുറന്നിട്ടുണ്ടാകും — സൈൻ ഇൻ പൂർത്തിയാക്കി വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Drive-ലേക്ക് അപ്‌ലോഡ് ചെയ്യാനായില്ല. ഇന്റർനെറ്റ് കണക്ഷൻ പരിശോധിച്ച് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count ഇൻവോയ്സ് · ലഭ്യമായ എല്ലാ ഇൻവോയ്സുകളും</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count ഇൻവോയ്സ് · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount ഇൻവോയ്സുകൾ നിങ്ങളുടെ Google Drive-ലെ &quot;@fileName&quot;-ലേക്ക് എക്സ്പോർട്ട് ചെയ്ത് @caEmail-മായി പങ്കിട്ടു. അവർക്ക് ലിങ്ക് ഇമെയിൽ ചെയ്തിട്ടുണ്ട്.</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>മുഴുവൻ ഇൻവോയ്സ് സംഗ്രഹവും GST ഇന വിവരങ്ങളും നിങ്ങളുടെ സ്വന്തം Google Drive-ലെ ഒരു Excel ഫയലിലേക്ക് എക്സ്പോർട്ട് ചെയ്ത് നിങ്ങളുടെ CA-യുമായി സ്വകാര്യമായി പങ്കിടുന്നു — അവർക്ക് മാത്രമേ ആക്സസ് ഉള്ളൂ, Google അവർക്ക് ലിങ്ക് ഇമെയിൽ ചെയ്യും.</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>നിങ്ങളുടെ ഡാറ്റ എക്സ്പോർട്ട് ചെയ്യുക, തുടർന്ന് നിങ്ങളുടെ അക്കൗണ്ടും ഈ ഉപകരണത്തിലെ ഡാറ്റയും സ്ഥിരമായി നീക്കം ചെയ്യുക</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count കസ്റ്റമർമാരെ ഇംപോർട്ട് ചെയ്തു</translation>
    </message>
</context>
</TS>
