<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  વેપાર બન્યો સરળ</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>વૉલેટ અને મેસેજ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>બંધ કરો</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ભાષા</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>નેવિગેશન</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>સાઇન આઉટ</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>સાઇડબાર ખોલો</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>સાઇડબાર નાની કરો</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>પાછા</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>નેવિગેશન મેનુ ખોલો</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>સાઇન આઉટ કરવું છે?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>આ ઉપકરણ તમારા Google એકાઉન્ટમાંથી સાઇન આઉટ થશે. તમારો વેપારનો ડેટા આ જ ઉપકરણ પર રહેશે.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>વધુ વિકલ્પો</translation>
    </message>
    <message>
        <source>More</source>
        <translation>વધુ</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>વેચાણ</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>એસ્ટિમેટ</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>ક્રેડિટ નોટ</translation>
    </message>
    <message>
        <source>Debit Notes</source>
        <translation>ડેબિટ નોટ</translation>
    </message>
    <message>
        <source>Pro-forma Invoices</source>
        <translation>પ્રો-ફોર્મા ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>ડિલિવરી ચલણ</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>વેચાણ ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>ઇમ્પોર્ટ કરેલા સેલ્સ ઓર્ડર</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>ઇન્વૉઇસ PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>એક્સપોર્ટ</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>ગ્રાહકો</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>પ્રોડક્ટ</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>સપ્લાયર</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>ખરીદ ઓર્ડર</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>ખરીદ ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>ખર્ચ</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>પગાર</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>નફો અને નુકસાન</translation>
    </message>
    <message>
        <source>GST Reports</source>
        <translation>GST રિપોર્ટ</translation>
    </message>
    <message>
        <source>Payment Ledger</source>
        <translation>પેમેન્ટ ખાતાવહી</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>ઓડિટ લૉગ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>સેટિંગ્સ</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>ટેમ્પ્લેટ</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>વધતા વેપાર માટે બનાવેલું</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>તમારો વેપાર ચલાવવાની
સરળ રીત.</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>વેચાણ, સ્ટોક, પેમેન્ટ અને રિપોર્ટ એક જ જગ્યાએ — જેથી તમે ગ્રાહકો પર ધ્યાન આપી શકો.</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>સ્ટોક</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>રોકડ પ્રવાહ</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>તમારું વર્કસ્પેસ ખૂલી રહ્યું છે</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ફરી પ્રયાસ કરો</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>તમારો વેપારનો ડેટા આ જ ઉપકરણ પર રહે છે.</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>બિઝનેસ પ્રોફાઇલ</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>સ્વાગત છે! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>તમારો વેપાર</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>ફક્ત બે સરળ પગલાં, પછી તમે પહેલું ઇન્વૉઇસ બનાવી શકો.</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>આ વિગતો તમારા દરેક ઇન્વૉઇસ પર છપાશે.</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>વેપારની વિગતો</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>નામ, GSTIN, સરનામું</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>પેમેન્ટની વિગતો</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI અને બેંક · વૈકલ્પિક</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>આ કમ્પ્યુટર પર સેવ થયું છે. તમે સેટિંગ્સમાં ગમે ત્યારે બદલી શકો.</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>પગલું @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>તમારા વેપાર વિશે જણાવો</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>ગ્રાહકો તમને કેવી રીતે ચુકવણી કરે છે?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>આ તમારા ઇન્વૉઇસની ઉપર દેખાશે.</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>વૈકલ્પિક. ઇન્વૉઇસ પર છપાય છે જેથી ગ્રાહકો સરળતાથી ચુકવણી કરી શકે. પછી ઉમેરવા માટે ખાલી રાખો.</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>વેપારનું નામ</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>દા.ત. શર્મા ટ્રેડર્સ</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (વૈકલ્પિક)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST રજિસ્ટર્ડ ન હોય તો ખાલી રાખો</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ફોન</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ઈમેલ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>સરનામું</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>દુકાન / બિલ્ડિંગ, શેરી, વિસ્તાર</translation>
    </message>
    <message>
        <source>City</source>
        <translation>શહેર</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>પિનકોડ</translation>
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
        <translation>દા.ત. </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>બેંક ખાતું</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>બેંકનું નામ</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>ખાતા નંબર</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC કોડ</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>શાખા</translation>
    </message>
    <message>
        <source>State</source>
        <translation>રાજ્ય</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>તમારું રાજ્ય પસંદ કરો</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>તમારા GSTIN પરથી ભરાયું</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>આગળ વધો</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>સેટઅપ પૂરું કરો</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>ફેરફાર સેવ કરો</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>ઇન્વૉઇસ પ્રિવ્યૂ: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF સેવ કરો</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ફાઇલો (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF પાના</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>પાનું @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF તૈયાર થઈ રહી છે…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF બની શકી નહીં</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ફરી પ્રયાસ કરો</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count પાના</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>કાગળ</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>પાનાનું માપ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>આડું (લેન્ડસ્કેપ)</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>આ રીતે સેવ કરો…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>પ્રિન્ટ</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>નવું ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>ઇન્વૉઇસની તારીખ પસંદ કરો</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>ઇન્વૉઇસ તપાસો</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>આઇટમ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>વર્ણન</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>જથ્થો</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>ભાવ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>કુલ</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>કુલ રકમ</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>પેમેન્ટની વિગતો</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>મળેલી રકમ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>રીત</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>સ્ટોક અપડેટ કરો અને PDF બનાવો.</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>ખાતરી કરો અને સેવ કરો</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>ગ્રાહક પસંદ કરો</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>નામ, ફોન કે સરનામાથી શોધો...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>કોઈ ગ્રાહક મળ્યો નથી</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>ગ્રાહક ઉમેરો</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>નવું ઉમેરો</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>બિલ કોને</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>આઇટમ ઉમેરતા પહેલાં ગ્રાહક પસંદ કરો, જેથી સાચા રાજ્ય મુજબ ટેક્સ ગણાય.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ગ્રાહક</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>સપ્લાયનું સ્થળ</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>નામ કે GSTIN થી ગ્રાહક શોધો</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>જથ્થો અને ભાવ બદલો</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>આઇટમ દૂર કરો</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>કરપાત્ર</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>હજુ કોઈ આઇટમ ઉમેરી નથી</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>બિલ કોને</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>આઇટમ ઉમેરો</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>તપાસ</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>આઇટમ દૂર કરો</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>સેવ કરતા પહેલાં ટેક્સ, કુલ અને પેમેન્ટ તપાસો.</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>કુલ રકમ</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>ઇન્વૉઇસની તારીખ</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>ઇન્વૉઇસ પ્રિવ્યૂ</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>ઇન્વૉઇસ બનાવો</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>સેવ કરવાથી સ્ટોક અપડેટ થશે અને ઇન્વૉઇસ પ્રિવ્યૂ ખૂલશે.</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>આઇટમ શોધો, જથ્થો અને GST સાથેનો ભાવ ખાતરી કરો, પછી ઇન્વૉઇસમાં ઉમેરો.</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>પ્રોડક્ટ કે સર્વિસ</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>જથ્થો</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>વેચાણ ભાવ (GST સાથે)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>વેચાણ ભાવ</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>ભાવ GST સાથે</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>ભાવ</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>ટેક્સ સાથે એક યુનિટનો ભાવ નાખો</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>એક યુનિટનો ભાવ નાખો</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>એક યુનિટ, ટેક્સ સાથે</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>એક યુનિટ</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>રકમમાં GST સામેલ હોવો જોઈએ</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST સાથે</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>લાઇન આઇટમ ઉમેરો</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ઉમેરો</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>લાઇનનો કુલ</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>કરપાત્ર: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>કુલ: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>આઇટમ પસંદ કરો</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>આઇટમ શોધો...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>કોઈ આઇટમ મળી નથી</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>લાઇન આઇટમ બદલો</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>એક યુનિટનો ભાવ (GST સાથે)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>એક યુનિટનો ભાવ</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>લાઇનનો નવો કુલ</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>આઇટમ અપડેટ કરો</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>બનાવો</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>પાછલો મહિનો</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>આગલો મહિનો</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>કોઈ તારીખ પસંદ કરી નથી</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ઠીક છે</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>પેમેન્ટ લો</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>બાકી રકમ</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>ચૂકવવાની રકમ</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>પેમેન્ટની રીત</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>સંદર્ભ (વૈકલ્પિક)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>દા.ત. UPI ID, ચેક નં.</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>આ પેમેન્ટ પછી ઇન્વૉઇસ &apos;ચૂકવેલ&apos; ગણાશે.</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>ગ્રાહક બદલો</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>ગ્રાહક / કંપનીનું નામ</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (વૈકલ્પિક)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>બિલિંગ રાજ્ય</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>રાજ્ય પસંદ કરો</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>બિલિંગ સરનામું</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 અંક, ફક્ત નંબર</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>અપડેટ કરો</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>બનાવો</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>બિલ ઓફ સપ્લાય</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>ટેક્સ ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>એસ્ટિમેટ</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>પ્રોફોર્મા ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>ડિલિવરી ચલણ</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>ક્રેડિટ નોટ</translation>
    </message>
    <message>
        <source>Debit Note</source>
        <translation>ડેબિટ નોટ</translation>
    </message>
    <message>
        <source>Please select a customer first.</source>
        <translation>કૃપા કરીને પહેલાં ગ્રાહક પસંદ કરો.</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>જથ્થો શૂન્યથી વધુ હોવો જોઈએ.</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>જથ્થો અને ભાવ શૂન્યથી વધુ હોવા જોઈએ.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName માટે ફક્ત @currentStock @unitOfMeasure ઉપલબ્ધ છે. ઇન્વૉઇસમાં પહેલેથી @value @unitOfMeasure2 છે.</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName નો જથ્થો પહેલાની લાઇનમાં ઉમેરાયો.</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>મૂળ આઇટમ મળી નથી.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName માટે ફક્ત @currentStock @unitOfMeasure ઉપલબ્ધ છે.</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>કૃપા કરીને ઇન્વૉઇસ લોડ થાય ત્યાં સુધી રાહ જુઓ.</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>કૃપા કરીને ચાલુ સેવ પૂરું થાય ત્યાં સુધી રાહ જુઓ.</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>ઇન્વૉઇસ @invoiceNumber સેવ થયું, પણ યાદી રિફ્રેશ ન થઈ: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber સેવ થયું, પણ યાદી રિફ્રેશ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>ખાલી કે ગ્રાહક વગરનું ઇન્વૉઇસ સેવ ન થાય</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>કૃપા કરીને સાચી રકમ નાખો</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>ઇન્વૉઇસ સેવ ન થયું: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>ઇન્વૉઇસ @invoiceNumber સેવ થયું</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>ખાલી કે ગ્રાહક વગરનો દસ્તાવેજ સેવ ન થાય</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>દસ્તાવેજ સેવ ન થયો: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber સેવ થયું</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>ઇન્વૉઇસ અપડેટ ન થયું: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>ઇન્વૉઇસ @invoiceNumber અપડેટ થયું</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>ફક્ત એસ્ટિમેટ, પ્રોફોર્મા ઇન્વૉઇસ અને ડિલિવરી ચલણ જ બદલી શકાય</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>આ દસ્તાવેજ પહેલેથી બદલાઈ ગયો છે</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>આ દસ્તાવેજનો ગ્રાહક મળ્યો નથી</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>રૂપાંતર ન થયું: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>ગ્રાહક કે કંપની પ્રોફાઇલ મળી નથી</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>ઇન્વૉઇસની નકલ ન બની: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber તરીકે નકલ બની</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>ઇન્વૉઇસ રદ ન થયું: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>કોઈ સક્રિય કંપની પ્રોફાઇલ નથી</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>ઇમ્પોર્ટ કરેલા ઓર્ડરમાં કોઈ આઇટમ નથી</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>ઇમ્પોર્ટ કરેલા ઓર્ડરમાંથી ઇન્વૉઇસ ન બન્યું: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>ઇમ્પોર્ટ કરેલા ઓર્ડરમાંથી ઇન્વૉઇસ @docNumber બન્યું</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>કમ્પ્લાયન્સ વિગતો અપડેટ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>કમ્પ્લાયન્સ વિગતો અપડેટ થઈ</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>ઇન્વૉઇસ ડિલીટ ન થયું: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>યાદી રિફ્રેશ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>ઇન્વૉઇસ @invoiceNumber ડિલીટ થયું અને સ્ટોક પાછો આવ્યો</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>પેમેન્ટ નોંધાયું નહીં: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>પેમેન્ટ નોંધાયું, પણ યાદી રિફ્રેશ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount નું પેમેન્ટ નોંધાયું</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>ખુલ્લા ઇન્વૉઇસ પર કંઈ બાકી નથી</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>ગ્રાહકનું પેમેન્ટ નોંધાયું નહીં: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>ગ્રાહક સેવ ન થયો: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>આઇટમ સેવ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>ગ્રાહક ઉમેરાયો</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>ગ્રાહક અપડેટ થયો</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>આ ગ્રાહકના @count ઇન્વૉઇસ છે. પહેલાં ઇન્વૉઇસ ડિલીટ કરો.</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>ગ્રાહક દૂર કર્યો</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>આઇટમ ઉમેરાઈ</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>આઇટમ અપડેટ થઈ</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>આ આઇટમ @count ઇન્વૉઇસ લાઇનમાં છે. પહેલાં ઇન્વૉઇસમાંથી દૂર કરો.</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>આઇટમ દૂર કરી</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName નો સ્ટોક હવે @newStock છે</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName જરૂરી છે</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>રાજ્ય જરૂરી છે</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>સાચો GST રાજ્ય કોડ નાખો</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>સાચો 15 અક્ષરનો GSTIN નાખો</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN માં રાજ્ય કોડ ખોટો છે</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN નો રાજ્ય કોડ બિલિંગ રાજ્ય સાથે મેળ ખાવો જોઈએ</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>સાચો 10 અંકનો ભારતીય મોબાઇલ નંબર નાખો</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>સાચો 6 અંકનો પિનકોડ નાખો</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>સાચું ઈમેલ સરનામું નાખો</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 કે 8 અંકનો હોવો જોઈએ</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>સાચું UPI ID નાખો</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>સાચો IFSC કોડ નાખો</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName સાચી ટકાવારી હોવી જોઈએ</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 થી 100 ની વચ્ચે હોવું જોઈએ</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName સાચી સંખ્યા હોવી જોઈએ</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName નકારાત્મક ન હોઈ શકે</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName શૂન્યથી વધુ હોવું જોઈએ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>હોમ</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>આજની ઝલક</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>બિલ</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>ઇન્વૉઇસ, એસ્ટિમેટ, ચલણ</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>કોની પાસે કેટલું બાકી</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>આઇટમ અને સ્ટોક</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>પ્રોડક્ટ, ભાવ, સ્ટોક</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>ખરીદી</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>સપ્લાયર અને તેમના બિલ</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>ખર્ચ અને પગાર</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>દુકાનના ખર્ચ અને સ્ટાફનો પગાર</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>રિપોર્ટ</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, નફો, પેમેન્ટ</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>મેસેજ</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp રિમાઇન્ડર, વૉલેટ</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>વેપાર, ટેમ્પ્લેટ, બેકઅપ</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>મારો વેપાર</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST સેટ નથી</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST રજિસ્ટર્ડ નથી</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>સાઇન આઉટ ન થયું: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>થોડો ડેટા લોડ ન થયો: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>વર્કસ્પેસ લોડ થઈ રહ્યું છે...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>તમારું વર્કસ્પેસ ખૂલ્યું નહીં: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label જરૂરી છે</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>સાચો ઈમેલ નાખો</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>પિનકોડ 6 અંકનો હોવો જોઈએ</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID આવું હોય: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 અક્ષરનો હોવો જોઈએ</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>વેપારનું નામ અને રાજ્ય જરૂરી છે.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>બધું તૈયાર છે!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>પ્રોફાઇલ સેવ થઈ.</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF ખૂલી નહીં</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>પ્રિન્ટ ન થયું: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF સેવ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>સેવ કરવા માટે કંઈ નથી</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>કોઈ ફાઇલ પસંદ કરી નથી</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF અહીં સેવ થઈ: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>ફોન આપ્યો નથી</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>સરનામું આપ્યું નથી</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>અનરજિસ્ટર્ડ • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>જથ્થો: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>કુલ: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>કરપાત્ર: ₹@taxableValue</translation>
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
        <translation>ડ્રાફ્ટ @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>ગ્રાહક પસંદ થયો</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>કોઈ ગ્રાહક નથી</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>આગળ વધવા ગ્રાહક પસંદ કરો</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>ગ્રાહક પસંદ કરો અને આઇટમ ઉમેરો</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>ઓછામાં ઓછી એક આઇટમ ઉમેરો</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>ગ્રાહક પસંદ કરો</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>રાજ્યની અંદરનો વ્યવહાર</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>આંતરરાજ્ય વ્યવહાર</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>તમારા વેપારનો GSTIN નથી, તેથી આ બિલ પર GST નહીં લાગે.</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>આ ઇન્વૉઇસ પર CGST અને SGST લાગશે.</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>આ ઇન્વૉઇસ પર IGST લાગશે.</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST નહીં</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>અનરજિસ્ટર્ડ</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN નો રાજ્ય કોડ (@gstin) બિલિંગ રાજ્ય (@billingStateCode) સાથે મેળ ખાતો નથી. કૃપા કરીને સપ્લાયનું સ્થળ તપાસો.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>પેટા સરવાળો</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>પેટા સરવાળો (કરપાત્ર)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>કુલ CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>કુલ SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>કુલ IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>કુલ CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>રાઉન્ડ ઓફ</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber પર @invoiceItems આઇટમ</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber પર @invoiceItems આઇટમ</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>ગ્રાહક પસંદ કરો</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>લાઇન આઇટમ ઉમેરાઈ</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST સાથે | @gstRate% GST | સ્ટોક @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | સ્ટોક @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>આઇટમ પસંદ કરો</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST સાથે</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>આ આઇટમનો ફક્ત @currentStock @unitOfMeasure ઉપલબ્ધ છે.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>ફક્ત @currentStock @unitOfMeasure ઉપલબ્ધ</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>લાગુ નથી</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>ઇન્વૉઇસ નં.</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>ઇન્વૉઇસની તારીખ</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>સપ્લાયનું સ્થળ</translation>
    </message>
    <message>
        <source>January</source>
        <translation>જાન્યુઆરી</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ફેબ્રુઆરી</translation>
    </message>
    <message>
        <source>March</source>
        <translation>માર્ચ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>એપ્રિલ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>મે</translation>
    </message>
    <message>
        <source>June</source>
        <translation>જૂન</translation>
    </message>
    <message>
        <source>July</source>
        <translation>જુલાઈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ઓગસ્ટ</translation>
    </message>
    <message>
        <source>September</source>
        <translation>સપ્ટેમ્બર</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ઓક્ટોબર</translation>
    </message>
    <message>
        <source>November</source>
        <translation>નવેમ્બર</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ડિસેમ્બર</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>પૂરી રકમ</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>અડધી</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>પેમેન્ટ નોંધો</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>નોંધો</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>બેંક ટ્રાન્સફર</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>રોકડ</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>ક્રેડિટ કાર્ડ</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>ચેક</translation>
    </message>
    <message>
        <source>Amount exceeds balance due</source>
        <translation>રકમ બાકી કરતાં વધુ છે</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>ગ્રાહકનું નામ</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>આ જ નામ અને ફોનનો ગ્રાહક પહેલેથી છે.</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>ઍપની ભાષા: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>ઍપની ભાષા: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>અપડેટ ઉપલબ્ધ છે</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>નવું શું છે</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>પછી</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>જાતે ડાઉનલોડ કરો</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>અપડેટ ઇન્સ્ટોલ કરો</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>તમે પહેલેથી નવા વર્ઝન પર છો.</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>અપડેટ ડાઉનલોડ થઈ શક્યું નહીં. કૃપા કરીને જાતે ડાઉનલોડ કરો.</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>સાઇન-ઇન પૂરું થયું નહીં. ઇન્ટરનેટ કનેક્શન તપાસો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>સાઇન ઇન થયું, પણ વર્કસ્પેસ ખૂલી શક્યું નહીં: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>Tarvellon આ ડેટા ફાઇલ સાથે પહેલેથી ખુલ્લું છે.</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>આ ડેટા ફાઇલ Tarvellon ના નવા સંસ્કરણથી બનેલી છે (સ્કીમા @version). કૃપા કરીને Tarvellon અપડેટ કરો.</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>ડેટા ફાઇલ @path ખરાબ છે, તેથી Tarvellon તેને ખોલશે નહીં. ફાઇલમાં કોઈ ફેરફાર કરાયો નથી.</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>ડેટા ફાઇલ @path માં લખી શકાતું નથી: ફાઇલ અથવા તેનું ફોલ્ડર ફક્ત વાંચવા માટે છે.</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>કૃપા કરીને સાચી તારીખ પસંદ કરો</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>આ દસ્તાવેજ હવે અસ્તિત્વમાં નથી</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>તમારો ડેટા લોડ થઈ શક્યો નહીં, તેથી સેવ કરવાનું અટકાવ્યું છે: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>કોઈ લાઇનમાં જથ્થો, ભાવ અથવા રકમ ખોટી છે</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>દસ્તાવેજના કુલ સરવાળા સાચા નથી</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>આ ગ્રાહક હવે અસ્તિત્વમાં નથી</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>આ આઇટમ હવે અસ્તિત્વમાં નથી</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>કૃપા કરીને ગ્રાહકનું નામ દાખલ કરો</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>કૃપા કરીને આઇટમનું નામ દાખલ કરો</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST અને સેસનો દર 0 થી 100 ની વચ્ચે હોવો જોઈએ</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>કૃપા કરીને સાચા ભાવ અને સ્ટોક સ્તર દાખલ કરો</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count પ્રોડક્ટ/આઇટમ એક્સપોર્ટ થઈ</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count પંક્તિ છોડી: @invalid ખોટી (પંક્તિ @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count પંક્તિ છોડી: @invalid ખોટી (પંક્તિ @rows), @present પહેલેથી છે</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count પંક્તિ છોડી: @present પહેલેથી છે</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount ઇન્વૉઇસ એક્સપોર્ટ માટે તૈયાર</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file ખૂલી શકી નહીં: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file અસ્તિત્વમાં નથી</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file માં @part ભાગ નથી</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file માં શીટ @index નથી</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file માં કોઈ શીટ નથી</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file માં @limit થી વધુ zip એન્ટ્રી છે</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file જૂની .xls વર્કબુક છે: તેને .xlsx તરીકે સેવ કરી ફરી ઇમ્પોર્ટ કરો</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file પાસવર્ડથી બંધ છે</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB થી મોટી છે</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx વર્કબુક નથી અથવા બગડેલી છે (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file વાંચવા માટે ખૂબ મોટી છે</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file માં શીટ &quot;@sheet&quot; નું નામ છે, પણ તેનો ભાગ નથી</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file માં store કે deflate સિવાયની compression રીત છે</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices ઇન્વૉઇસ અહીં એક્સપોર્ટ થયા:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part વાંચી શકાયો નહીં: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part માં DOCTYPE છે, જે વર્કબુકમાં ક્યારેય હોતું નથી</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part છેલ્લા ભાગ પહેલાં પૂરો થાય છે: ફાઇલ અધૂરી છે</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part માં એક જ ટેક્સ્ટ @limit MiB થી મોટું છે</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part ખૂલતાં @limit MiB થી મોટો થાય છે</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (લાઇન @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place માં @limit થી વધુ સેલ છે</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: સેલ @cell, XFD1048576 થી આગળ છે</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value સંખ્યા નથી</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>બધાં ઉપલબ્ધ ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>અણધારી ભૂલ થઈ: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>બીજું ઇમ્પોર્ટ હજુ ચાલુ છે</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>ફોલ્ડર @path બની શક્યું નહીં</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>તમારી તારીખની અવધિ પસંદ કરો</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>બધાં ઇન્વૉઇસ, આ અઠવાડિયું, આ મહિનો અથવા તમારી તારીખો પસંદ કરો.</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>દસ્તાવેજ @number, કૉલમ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>અવધિ બદલો</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>અંતિમ તારીખ</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>ઇન્વૉઇસ એક્સપોર્ટ</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>એક્સપોર્ટની અવધિ</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>એક્સપોર્ટ થઈ ગયું</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>ઇન્વૉઇસનો સાર અને GST આઇટમ વિગતો Excel માં એક્સપોર્ટ કરો</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) માં એક્સપોર્ટ કરો</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel ફાઇલ બની શકી નહીં: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>ટેમ્પ્લેટ બની શક્યું નહીં: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel બની રહી છે...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>ઇમ્પોર્ટ થયું નહીં: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>એક્સપોર્ટ માટે કોઈ ગ્રાહક નથી</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>ડૉક્યુમેન્ટ્સ ફોલ્ડર મળ્યું નહીં</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset માટે કોઈ ઇન્વૉઇસ મળ્યું નહીં</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>એક્સપોર્ટ માટે કોઈ પ્રોડક્ટ/આઇટમ નથી</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>મેમરી ઓછી છે</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>પંક્તિ @row, કૉલમ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>તારીખોની અવધિ પસંદ કરો</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;</source>
        <translation>શીટ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;, cell @cell: @problem</source>
        <translation>શીટ &quot;@sheet&quot;, સેલ @cell: @problem</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>શરૂઆતની તારીખ</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>આ અવધિમાં @count ઇન્વૉઇસ લાઇન છે; એક શીટમાં વધુમાં વધુ 1,048,575 આવે છે. નાની અવધિ એક્સપોર્ટ કરો.</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>વર્કબુક ખાલી બની</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>સેલ @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>કામચલાઉ ફોલ્ડર નથી</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>શેર કરેલું ટેક્સ્ટ @index નથી</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>શીટ &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>રકમ યોગ્ય સંખ્યા નથી</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>ટેક્સ્ટ 32,767 અક્ષરોથી લાંબું છે</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>વર્કબુક બની શકતી નથી</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>વર્કબુક લખી શકાતી નથી</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count ગ્રાહક એક્સપોર્ટ થયા</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>ઝડપી કામ</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>રોજના બધા કામ, માત્ર એક ક્લિકમાં</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>ગ્રાહકનું બિલ બનાવો</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>ચાલુ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ઊભું પેજ</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>ફોલ્ડર @folder બનાવી શકાયું નહીં</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>સેવ કરો</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count ઇન્વૉઇસ PDF અહીં બન્યા:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder માં @total માંથી @written ફાઇલો</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>સક્રિય ડિઝાઇન: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>બધા</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>દેખાવ</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>લાગુ કર્યું: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>બ્રાન્ડ રંગ</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>તમારા ઇન્વૉઇસની ડિઝાઇન, રંગ અને બ્રાન્ડિંગ જુઓ અને તમારી રીતે બદલો.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>બદલો</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>લોગો પસંદ કરો</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>ફિલ્ટર હટાવો</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>શોધ સાફ કરો</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>કંપની લોગો</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>તારીખ શ્રેણી</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>લોગો કૉપિ ન થયો: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>ઇન્વૉઇસ PDF બની શક્યા નહીં: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>પસંદગી સેવ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>ઇન્વૉઇસ PDF બનાવો</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>પસંદ કરેલી તારીખોના ઇન્વૉઇસની PDF ફાઇલો બનાવો</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>બની રહ્યા છે @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>તમારી PDF ના હેડર અને ખાસ ભાગો માટે.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ચિત્રો</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>પ્રિન્ટ પર લોગો મૂકો</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>ઇન્વૉઇસ ટેમ્પ્લેટ</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>લોગો</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>પસંદ કરેલી તારીખોમાં કોઈ ઇન્વૉઇસ મળ્યું નથી</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>આ તારીખોમાં કોઈ ઇન્વૉઇસ મળ્યું નથી</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>કોઈ ટેમ્પ્લેટ મળ્યું નથી</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDF બની ગયા</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>ચૂકવેલ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>પૂર્વાવલોકન</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>જુઓ આ ટેમ્પ્લેટથી તમારા ઇન્વૉઇસ કેવા દેખાશે</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>દૂર કરો</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>પસંદગી સેવ કરો</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>ટેમ્પ્લેટ શોધો...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>પસંદ કરેલો રંગ</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>ચોરસ અથવા 200x80px PNG</translation>
    </message>
    <message>
        <source>Template Preview</source>
        <translation>ટેમ્પ્લેટ પૂર્વાવલોકન</translation>
    </message>
    <message>
        <source>Template Settings</source>
        <translation>ટેમ્પ્લેટ સેટિંગ</translation>
    </message>
    <message>
        <source>Text-only header</source>
        <translation>ફક્ત લખાણવાળું હેડર</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>ડૉક્યુમેન્ટ ફોલ્ડરની જાણ નથી</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>થર્મલ</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>શોધ અથવા ફોર્મેટ ફિલ્ટર બદલીને જુઓ.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>અજાણ્યું</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>તમારો લોગો ફોટો અપલોડ કરો</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>દસ્તાવેજો પર દેખાડવા તમારો લોગો અપલોડ કરો.</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>આઇટમ #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>ફોન: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ડ્રાફ્ટ</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>સપ્લાયરને મોકલ્યું</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>માલ મળી ગયો</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>રદ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ફેરફાર કરો</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>મોકલ્યું તરીકે માર્ક કરો</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>મળી ગયું તરીકે માર્ક કરો</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>ખરીદ ઇન્વૉઇસમાં ફેરવો</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ડિલીટ કરો</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; ડિલીટ કરવું છે? આ પાછું નહીં થાય.</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>ફેરવાય છે: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items આઇટમ • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>કૃપા કરીને ઇન્વૉઇસ નંબર નાખો</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>નોંધ: @notes</translation>
    </message>
    <message>
        <source>Ref PO: @poNumber</source>
        <translation>સંદર્ભ PO: @poNumber</translation>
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
        <translation>કરપાત્ર રકમ</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>સેસ</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>કુલ ટેક્સ</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>ખરીદ ઓર્ડરમાં ફેરફાર – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>ખરીદ ઓર્ડર બનાવો</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>જથ્થો: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>કુલ: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>સપ્લાયર પસંદ કરો અને આઇટમ ઉમેરો</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>ખરીદ ઇન્વૉઇસમાં ફેરફાર – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>ખરીદ ઇન્વૉઇસ નોંધો</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>ખરીદ ભાવ (GST સાથે)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>ભાવ (GST સાથે)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>ભાવ (GST વગર)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>ટેક્સ સાથે ભાવ</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>ટેક્સ સાથે</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>ટેક્સ વગર</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST વગર</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% ટેક્સ</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>ટેક્સ: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>કુલ: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>બધી જરૂરી વિગતો ભરો</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>આઇટમ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>મોકલ્યું</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>મળી ગયું</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>ખરીદ ઓર્ડર બનાવો અને સંભાળો</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>નવો PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>ખરીદ ઓર્ડર શોધો...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>કોઈ ખરીદ ઓર્ડર મળ્યો નથી</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>સપ્લાયરના ઇન્વૉઇસ અને ખરીદીનો હિસાબ રાખો</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>ખરીદી નોંધો</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>ખરીદ ઇન્વૉઇસ શોધો...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>કોઈ ખરીદ ઇન્વૉઇસ મળ્યું નથી</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI માં ફેરવો</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>ખરીદ ઓર્ડર</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>સપ્લાયર</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>ઓર્ડરનો કુલ</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>ખરીદ ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>સપ્લાયર ઇન્વૉઇસ નંબર *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>સપ્લાયરનો ઇન્વૉઇસ નંબર નાખો</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>ફેરવો</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>ખરીદ ઓર્ડર ડિલીટ કરો</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>ટેક્સ: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>ઇન્વૉઇસ નંબર *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>સપ્લાયર *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>સપ્લાયર શોધો અને પસંદ કરો...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>ભાવ કેવી રીતે નાખવો:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>આઇટમ શોધો અને પસંદ કરો...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>ટેક્સ %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>આઇટમ ઉમેરો</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>સપ્લાયર પસંદ કરો</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>સપ્લાયર શોધો...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>કોઈ સપ્લાયર મળ્યો નથી</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO અપડેટ કરો</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO બનાવો</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>સપ્લાયરનું નામ જરૂરી છે</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>કૃપા કરીને તારીખ પસંદ કરો</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>ખરીદીનો ડેટા લોડ ન થયો: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>સપ્લાયર સેવ ન થયો: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>સપ્લાયર ઉમેરાયો</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>સપ્લાયર અપડેટ થયો</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>સપ્લાયર ડિલીટ ન થયો: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>આ સપ્લાયરના @cnt ખરીદ ઓર્ડર છે.</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>આ સપ્લાયરના @cnt ખરીદ ઇન્વૉઇસ છે.</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>સપ્લાયર કાઢી નાખ્યો</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>ખર્ચ સેવ ન થયો: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>ખર્ચ નોંધાયો, પણ યાદી રિફ્રેશ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>ખર્ચ નોંધાયો</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>ખર્ચ અપડેટ થયો, પણ યાદી રિફ્રેશ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>ખર્ચ અપડેટ થયો</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>ખર્ચ ડિલીટ ન થયો: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>ખર્ચ કાઢી નાખ્યો</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>કેટેગરી ઉમેરાઈ નહીં: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>કેટેગરીનું નામ જરૂરી છે</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>કેટેગરી ઉમેરાઈ, પણ યાદી રિફ્રેશ ન થઈ: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>ખરીદ ઇન્વૉઇસ પર ક્રેડિટ નોટનો નંબર ન હોઈ શકે</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO સેવ ન થયો: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>ખરીદ ઓર્ડર @poNumber સેવ થયો, પણ યાદી રિફ્રેશ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>ખરીદ ઓર્ડર @poNumber સેવ થયો</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO અપડેટ ન થયો: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>ખરીદ ઓર્ડર @poNumber અપડેટ થયો</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO નું સ્ટેટસ બદલાયું નહીં: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO ડિલીટ ન થયો: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>આ ખરીદ ઓર્ડરના @cnt ખરીદ ઇન્વૉઇસ છે.</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>ખરીદ ઓર્ડર કાઢી નાખ્યો</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>ખરીદ ઇન્વૉઇસ સેવ ન થયું: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>ખરીદ ઇન્વૉઇસ @piNumber સેવ થયું, પણ યાદી રિફ્રેશ ન થઈ: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>ખરીદ ઇન્વૉઇસ @piNumber સેવ થયું. સ્ટોક અપડેટ થયો.</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>ખરીદ ઇન્વૉઇસ અપડેટ ન થયું: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>ખરીદ ઇન્વૉઇસ @piNumber અપડેટ થયું. સ્ટોક સરખો કર્યો.</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>આ ખરીદ ઓર્ડર પહેલેથી ફેરવાઈ ગયો છે</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>આ રેકોર્ડ હવે નથી</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>પગાર સ્લિપ: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>કર્મચારી બદલો</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>કર્મચારી ઉમેરો</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>કર્મચારી કોડ *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>નામ *</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>હોદ્દો</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>વિભાગ</translation>
    </message>
    <message>
        <source>Monthly Salary *</source>
        <translation>માસિક પગાર *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>જોડાયાની તારીખ</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>બેંકનું નામ</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>ખાતા નંબર</translation>
    </message>
    <message>
        <source>IFSC Code</source>
        <translation>IFSC કોડ</translation>
    </message>
    <message>
        <source>Active Employee</source>
        <translation>સક્રિય કર્મચારી</translation>
    </message>
    <message>
        <source>Add Salary</source>
        <translation>પગાર ઉમેરો</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>પગાર રેકોર્ડ બદલો</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>પગાર રેકોર્ડ ઉમેરો</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>કર્મચારી *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>કર્મચારી પસંદ કરો</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>પગારનો મહિનો (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>ચુકવણીની તારીખ</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>મૂળ પગાર *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>ભથ્થાં</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>કપાત</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>ચુકવણી રેફરન્સ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>નોંધ</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>પગાર સ્લિપ PDF જુઓ</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>કર્મચારી કાઢી નાખો</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>@employee ને કાઢી નાખવા છે?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>પગાર રેકોર્ડ કાઢી નાખો</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>@formattedSalaryMonth નો પગાર રેકોર્ડ કાઢી નાખવો છે?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>કર્મચારીઓ, પગાર રેકોર્ડ અને પગાર સ્લિપ PDF સંભાળો</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>કર્મચારી</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>પગાર</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>કર્મચારીઓ</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>માસિક પગાર ખર્ચ</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>આ મહિને ચૂકવેલ</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>પગાર રેકોર્ડ</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>પગારનો ડેટા લોડ ન થઈ શક્યો</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>કર્મચારી શોધો...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>કોઈ કર્મચારી મળ્યા નથી</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>પગાર રેકોર્ડ શોધો...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>કોઈ પગાર રેકોર્ડ મળ્યા નથી</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>શેર કરો</translation>
    </message>
    <message>
        <source>General</source>
        <translation>સામાન્ય</translation>
    </message>
    <message>
        <source>Unknown Employee</source>
        <translation>અજાણ્યા કર્મચારી</translation>
    </message>
    <message>
        <source>Failed to load payroll data: @e</source>
        <translation>પગારનો ડેટા લોડ ન થઈ શક્યો: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>કર્મચારી કોડ, નામ અને પગાર જરૂરી છે</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>કર્મચારી, પગારનો મહિનો અને પગારની રકમ જરૂરી છે</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>કર્મચારી ઉમેરી શકાયા નહીં: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>કર્મચારી ઉમેરાયા</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>આ કર્મચારી હવે નથી</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>કર્મચારી અપડેટ ન થઈ શક્યા: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>કર્મચારી અપડેટ થયા</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>આ કર્મચારીના @count પગાર રેકોર્ડ છે.</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>કર્મચારી કાઢી શકાયા નહીં: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>કર્મચારી કાઢી નાખ્યા</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>આ પગાર રેકોર્ડ હવે નથી</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>પગાર રેકોર્ડ સેવ ન થયો. આ મહિનાનો રેકોર્ડ પહેલેથી છે કે નહીં તે તપાસો.</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>પગાર રેકોર્ડ સેવ ન થયો: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>પગાર રેકોર્ડ ઉમેરાયો</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>પગાર રેકોર્ડ અપડેટ થયો</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>પગાર રેકોર્ડ કાઢી શકાયો નહીં: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>પગાર રેકોર્ડ કાઢી નાખ્યો</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>કર્મચારીનો રેકોર્ડ મળ્યો નથી</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>પહેલા કર્મચારી ઉમેરો</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>ચોખ્ખો પગાર: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>રોકડ</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>બેંક</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>કાર્ડ</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ચેક</translation>
    </message>
    <message>
        <source>Failed to share PDF: @e</source>
        <translation>PDF શેર ન થઈ શકી: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ફાઇલ અસ્તિત્વમાં નથી</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>લાઇન @line: લખાણ સાચું UTF-8 નથી</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>આ ફાઇલ પ્રકાર ચાલતો નથી: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>લાઇન @line, કૉલમ @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>ખોટી બ્રિજ ફાઇલ: સૌથી ઉપર એક ઑબ્જેક્ટ હોવો જોઈએ.</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>લાઇન @line: અવતરણવાળો સેલ બંધ થયો નથી</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>બધા સ્ટેટસ</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted નવા, @updated અપડેટ, @duplicates ડુપ્લિકેટ, @skipped છોડ્યા</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>આઇટમ &quot;@name&quot; હાથથી મૅપ કરો</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>આઇટમ હાથથી મૅપ કરો</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>આઇટમનું નામ જરૂરી છે</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>જથ્થો 0 થી વધુ હોવો જોઈએ</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>યુનિટ કિંમત માઇનસ ન હોઈ શકે</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>આનું ઇન્વૉઇસ પહેલેથી બની ગયું છે</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>ઇન્વૉઇસ બનેલા ઑર્ડર કતારમાં રહે છે, જેથી ફરી ઇમ્પોર્ટ થાય તો ડુપ્લિકેટ પકડાય</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>પહેલાં ગ્રાહક મૅપ કરો</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>પહેલાં બધી આઇટમ મૅપ કરો</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>મૅપ કરેલી આઇટમ કૅટલૉગમાં નથી</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>આ ઇમ્પોર્ટ કરેલો ઑર્ડર હવે નથી</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>સ્ટૉક: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created ઇન્વૉઇસ બન્યા</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>ઇન્વૉઇસ માટે કોઈ તૈયાર ઑર્ડર નથી</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales ના ઑર્ડર તમારા ગ્રાહકો અને આઇટમ સાથે મેળવો, પછી ઇન્વૉઇસ બનાવો.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>રિફ્રેશ</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>ફાઇલ ઇમ્પોર્ટ કરો</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>તૈયાર ઑર્ડરના ઇન્વૉઇસ બનાવો</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>ઑર્ડર કે ગ્રાહક શોધો</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; ને આ ઇમ્પોર્ટ કરેલા ઑર્ડરમાંથી કાઢો.</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; ને તપાસની કતારમાંથી કાઢો. zub_sales નો મૂળ ઑર્ડર બદલાશે નહીં.</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>સેલ્સ ઑર્ડર ઇમ્પોર્ટ કરો</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>ઑર્ડર ફાઇલો (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>ઇમ્પોર્ટ કરેલો ઑર્ડર કાઢવો છે?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>આઇટમ કાઢવી છે?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>ઇમ્પોર્ટ કરેલી આઇટમ બદલો</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>ઇમ્પોર્ટ કરેલી આઇટમ ઉમેરો</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB આઇટમ સાથે મૅપ કરો</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>ઇમ્પોર્ટ કરેલી આઇટમનું નામ</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>યુનિટ કિંમત</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>આઇટમ સાથે મૅપ કરો</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>આઇટમ બદલો</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>આઇટમ કાઢો</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>ઑર્ડર તારીખ: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>ગ્રાહક:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>મૅપ કરવા ગ્રાહક પસંદ કરો</translation>
    </message>
    <message>
        <source>Subtotal: @money</source>
        <translation>સબટોટલ: @money</translation>
    </message>
    <message>
        <source>GST: @money</source>
        <translation>GST: @money</translation>
    </message>
    <message>
        <source>Source Total: @money</source>
        <translation>સોર્સ કુલ: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>ફાઇલ: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>ફરી તપાસો</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>ઇન્વૉઇસ બનાવો</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>ઇન્વૉઇસ ખોલો</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>પાછું લાવો</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>અવગણો</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>હજી કોઈ ઇમ્પોર્ટ કરેલા સેલ્સ ઑર્ડર નથી</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales માંથી કાઢેલી JSON, Excel કે CSV ફાઇલ લાવવા ફાઇલ ઇમ્પોર્ટ કરો દબાવો.</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>આઇટમનું નામ નથી</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— મૅપ નથી —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>મૅપિંગ સેવ ન થયું: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>ઇમ્પોર્ટ કરેલા ઑર્ડર લોડ ન થયા: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>ઑર્ડર અપડેટ ન થયો: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>ઑર્ડર કાઢી ન શકાયો: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>ફાઇલમાં કોઈ ઑર્ડર મળ્યો નથી.</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>ઑર્ડર નંબર ન હોવાથી ઑર્ડર છોડ્યો</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>તપાસ બાકી</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>તૈયાર</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>ઇન્વૉઇસ બન્યું</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>અવગણેલું</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>ડુપ્લિકેટ</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/યુનિટ</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices ઇન્વૉઇસ અહીં એક્સપોર્ટ થયા:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items લાઇન આઇટમ@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel વિગત</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>જે બિલમાં GST લાગ્યો છે તે બિલ ઑફ સપ્લાય ન બની શકે</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>સ્વીકૃતિ તારીખ (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>સ્વીકૃતિ નંબર</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>બધા ગ્રાહકો</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>રકમ</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>લાગુ</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>ચડતા ક્રમમાં</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>બાકી</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>બાકી રકમ: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>બિલ મેળવનાર</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>ક્રેડિટ નોટ</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" રદ કરીએ? તે રેકોર્ડમાં રહેશે પણ રદ તરીકે દેખાશે.</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>ઇન્વૉઇસ રદ કરો</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>સેસ: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>ચલણ</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>ગ્રાહક પસંદ કરો</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>સાફ કરો</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>તારીખ ફિલ્ટર હટાવો</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency વસૂલો</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>અનુપાલન વિગત</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>ભાવ લાવવા એક વાર ઇન્ટરનેટથી જોડાઓ</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" ને વેચાણ ઇન્વૉઇસમાં બદલીએ?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>આ @typeLabel ને વેચાણ ઇન્વૉઇસમાં બદલીએ?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>ઇન્વૉઇસમાં બદલો</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>વેચાણ ઇન્વૉઇસમાં બદલો</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>ક્રેડિટ નોટ બનાવો</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>ડેબિટ નોટ બનાવો</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>ડિલિવરી ચલણ બનાવો</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>દસ્તાવેજ બનાવો</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>એસ્ટિમેટ બનાવો</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>નવું બનાવો</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>પ્રોફોર્મા ઇન્વૉઇસ બનાવો</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>જમા</translation>
    </message>
    <message>
        <source>Credit: ₹@credit</source>
        <translation>જમા: ₹@credit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>તારીખ</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>ઉધાર</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>ઉધાર: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" કાઢી નાખીએ? સ્ટોક પાછો આવશે અને ચુકવણી નીકળી જશે. આ પાછું નહીં થાય.</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" કાઢી નાખીએ? આ પાછું નહીં થાય.</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel કાઢી નાખો</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>ઇન્વૉઇસ કાઢી નાખો</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>ઊતરતા ક્રમમાં</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>ક્યાંથી મોકલ્યું</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>અંતર (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>દસ્તાવેજ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>દસ્તાવેજો</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>ડ્રાફ્ટ #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>બાકી </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>છેલ્લી તારીખ</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>ઈ-ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>ઈ-ઇન્વૉઇસ સ્થિતિ</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>ઈ-વે</translation>
    </message>
    <message>
        <source>E-way Bill</source>
        <translation>ઈ-વે બિલ</translation>
    </message>
    <message>
        <source>E-way Bill No</source>
        <translation>ઈ-વે બિલ નંબર</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>ઇન્વૉઇસ એક્સપોર્ટ કરો</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel ફાઇલ બની શકી નહીં</translation>
    </message>
    <message>
        <source>From</source>
        <translation>થી</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>GST Compliance</source>
        <translation>GST અનુપાલન</translation>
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
        <translation>માલ ડિલિવરીનો દસ્તાવેજ</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>ઇન્વૉઇસ તપાસો</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>ઇન્વૉઇસ કુલ</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>ઇન્વૉઇસની આઇટમ</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>આઇટમ વિગત</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>ચાલુ રાખો</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>આઇટમ</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>ઇન્વૉઇસ, પ્રોફોર્મા અને ડિલિવરી ચલણ એક જ જગ્યાએ</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>તમારા @title સંભાળો</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>ચૂકવાયું ગણો</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>નામ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>નવું</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>નવું @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>કોઈ @title મળ્યું નથી</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>છેલ્લી તારીખ નક્કી નથી</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset માટે કોઈ ઇન્વૉઇસ નથી</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>હજી કોઈ ઇન્વૉઇસ બન્યું નથી</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>ફિલ્ટર મુજબ કોઈ ઇન્વૉઇસ નથી</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" માટે કંઈ મળ્યું નથી</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>કોઈ વ્યવહાર મળ્યો નથી</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>લાગ્યો નથી (GSTIN નથી)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>નક્કી નથી</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>ઓર્ડર</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>મૂળ ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>બાકી લેણું</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>ચૂકવેલ રકમ</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>આંશિક</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>ચુકવણીની રકમ શૂન્યથી વધુ હોવી જોઈએ</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>ચુકવણી ફક્ત ચાલુ ઇન્વૉઇસ અને ડેબિટ નોટ પર નોંધાય છે</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>સાચો નંબર લખો</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>તારીખ YYYY-MM-DD રીતે લખો</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>વેચાણનું પ્રાથમિક બિલ</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>પ્રિન્ટ / PDF ડાઉનલોડ</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>પ્રોફોર્મા</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>પ્રોફોર્મા ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>પ્રોફોર્મા ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>જથ્થો: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>જથ્થો: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel નું કારણ</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>સંદર્ભ</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>રજિસ્ટ્રેશન</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>રજિસ્ટ્રેશનનો પ્રકાર</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>રીસેટ</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>રિવર્સ ચાર્જ (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>તમારા બનાવેલા બધા ઇન્વૉઇસ જુઓ અને સંભાળો</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>વેચાણના દસ્તાવેજો</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>વેચાણ ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>વેચાણ રકમ</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value સેવ કરો</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>ઇન્વૉઇસ નંબર અથવા ગ્રાહકથી શોધો...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>નંબર અથવા ગ્રાહકથી શોધો...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>માલ/સેવા પસંદ કરો</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>ગ્રાહકને મોકલો</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>છેલ્લી તારીખ નક્કી કરો</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>ક્યાં મોકલવું</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>સહી કરેલ QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field મુજબ ક્રમ</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>ક્રમ: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>સામાન્ય ટેક્સ ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>પેટા સરવાળો</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>સારાંશ</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>સપ્લાય</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>સપ્લાયનું કારણ</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>કરપાત્ર: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>ચુકવણી આ ગ્રાહકના ઇન્વૉઇસમાં ઉમેરાઈ</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>ચુકવણી વાંચી શકાઈ નહીં: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>આ દસ્તાવેજ પહેલેથી રદ છે</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>પ્રતિ: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>કુલ </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>કુલ રકમ</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>કુલ બિલ</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>કુલ આઇટમ</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>કુલ મળ્યું</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>કુલ ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>કુલ: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>કુલ: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>બધા ઇન્વૉઇસ અને ચુકવણી પર નજર રાખો</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>પરિવહનનો પ્રકાર</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>ટ્રાન્સપોર્ટર GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>ટ્રાન્સપોર્ટરનું નામ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>પ્રકાર</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>બાકી</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>ક્યાં સુધી માન્ય: @toIso8601String</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>વાહન</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>વાહન નંબર</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF જુઓ</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• નવું વેચાણ ઇન્વૉઇસ બનશે</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• નવું વેચાણ ઇન્વૉઇસ બનશે</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• મૂળ @typeLabel બદલાયેલું ગણાશે</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• સ્ટોક ઘટશે</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• બધી આઇટમનો સ્ટોક ઘટશે</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• આ @typeLabel બદલાયેલું ગણાશે</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>તાજા 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>તાજા 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>શરૂ કરવા પહેલો ગ્રાહક ઉમેરો</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>મળેલી રકમ</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>બાકી રકમ</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>ગ્રાહક વિગત</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" કાઢી નાખીએ? આ પાછું નહીં થાય.</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>ગ્રાહક કાઢી નાખો</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>ઇન્વૉઇસ ઇતિહાસ</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>ગ્રાહક સંપર્ક અને બિલ વિગત સંભાળો</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>હજી કોઈ ગ્રાહક નથી</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>હજી કોઈ ઇન્વૉઇસ નથી</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>કોઈ ચુકવણી નોંધાઈ નથી</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>ચુકવણી ઇતિહાસ</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>ચુકવણીની રીત</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>ગ્રાહકની ચુકવણી નોંધો</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>ચુકવણી નોંધો</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>સંદર્ભ / નોંધ (જરૂરી નથી)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>નામ, GSTIN, ફોન અથવા ઈમેલથી શોધો...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>ચુકવણી પહેલા સૌથી જૂના બાકી ઇન્વૉઇસમાં જમા થશે.</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>કુલ બિલ</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>કુલ ચૂકવ્યું</translation>
    </message>
    <message>
        <source> items</source>
        <translation> આઇટમ</translation>
    </message>
    <message>
        <source> left</source>
        <translation> બાકી</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value વધુ</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value વધુ આઇટમ</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value વધુ બાકી</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1 આઇટમનો સ્ટોક ઓછો છે</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count પાર્ટી</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices બિલની મુદત વીતી ગઈ</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items આઇટમ પર ધ્યાન આપો</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@low આઇટમનો સ્ટોક ઓછો છે</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low ઓછા બાકી</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock સ્ટોક ખતમ</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency પડતર</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid બિલ@value બાકી</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid બાકી · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>આઇટમ ઉમેરો</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>સ્ટોક ઉમેરો</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>સપ્લાયર ઉમેરો</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>સ્ટોક ઉમેરો</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>અલર્ટ અને સૂચનાઓ</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>અત્યાર સુધી</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>બધા બિલ ચૂકવાયા</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>બધા સપ્લાયર</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B બિલ</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C કુલ</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>કેટલોગ આઇટમ</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>વસૂલી</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>શરૂ કરવા પહેલું બિલ બનાવો</translation>
    </message>
    <message>
        <source>Credit Note Adjustment</source>
        <translation>ક્રેડિટ નોટ સમાયોજન</translation>
    </message>
    <message>
        <source>Credit Notes Count</source>
        <translation>ક્રેડિટ નોટ સંખ્યા</translation>
    </message>
    <message>
        <source>Current inventory position across your catalogue</source>
        <translation>તમારા કેટલોગમાં હાલનો સ્ટોક</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ભૂલ</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>બધું ચૂકવાઈ ગયું છે</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>ખર્ચ ગુણોત્તર</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>ઓડિટ લોગ લોડ ન થયા: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>તમારા વેપારનો નાણાકીય સાર</translation>
    </message>
    <message>
        <source>GSTR-1</source>
        <translation>GSTR-1</translation>
    </message>
    <message>
        <source>GSTR-1 Summary</source>
        <translation>GSTR-1 સારાંશ</translation>
    </message>
    <message>
        <source>GSTR-1, GSTR-3B &amp; Annual Returns</source>
        <translation>GSTR-1, GSTR-3B અને વાર્ષિક રિટર્ન</translation>
    </message>
    <message>
        <source>GSTR-3B</source>
        <translation>GSTR-3B</translation>
    </message>
    <message>
        <source>GSTR-3B Summary</source>
        <translation>GSTR-3B સારાંશ</translation>
    </message>
    <message>
        <source>GSTR-9 (Annual)</source>
        <translation>GSTR-9 (વાર્ષિક)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 વાર્ષિક રિટર્ન (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>કુલ માર્જિન</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>કુલ નફો</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>બરાબર</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>નમસ્તે, @name 👋</translation>
    </message>
    <message>
        <source>ITC CGST</source>
        <translation>ITC CGST</translation>
    </message>
    <message>
        <source>ITC Cess</source>
        <translation>ITC સેસ</translation>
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
        <translation>આઇટમ</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>કેટલોગમાં</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>ઇનપુટ ટેક્સ ક્રેડિટ</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>આઇટમ સ્ટોક વિગત</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>છેલ્લા 7 દિવસનું રોજનું વેચાણ</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>બાદ: માલની પડતર (ખરીદી)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>બાદ: ચાલુ ખર્ચ</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>ઓછો સ્ટોક</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>ઓછો સ્ટોક</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>વસૂલવાના પૈસા</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>મહિનો</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>ચોખ્ખું માર્જિન</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>ચોખ્ખો નફો / (ખોટ)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>ભરવાનો ચોખ્ખો ટેક્સ</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>નવી પાર્ટી</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>નવો સપ્લાયર</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>કોઈ ઓડિટ લોગ મળ્યો નહીં</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>કેટલોગમાં હજી કોઈ આઇટમ નથી</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>કોઈ ડેટા નથી</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>કંઈ બાકી નથી</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>સ્ટોક ખતમ</translation>
    </message>
    <message>
        <source>Output CGST</source>
        <translation>આઉટપુટ CGST</translation>
    </message>
    <message>
        <source>Output Cess</source>
        <translation>આઉટપુટ સેસ</translation>
    </message>
    <message>
        <source>Output IGST</source>
        <translation>આઉટપુટ IGST</translation>
    </message>
    <message>
        <source>Output SGST</source>
        <translation>આઉટપુટ SGST</translation>
    </message>
    <message>
        <source>Outward Taxable</source>
        <translation>વેચાણ પર કરપાત્ર</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>મુદત વીતી</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>નફો-ખોટની વિગત</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>નફો-ખોટ પત્રક</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>નફો-ખોટ</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>રીઓર્ડર</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>તાજેતરના બિલ</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>આવેલો સ્ટોક નોંધો</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>આવક</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>સ્થિતિ</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>સ્ટોક</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>વેચાણની સ્થિતિ</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>વેચાણની આવક</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>મહિનો પસંદ કરો</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items માંથી @visible બતાવ્યા</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>સ્ટોક ઇતિહાસ</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>સ્ટોકની સ્થિતિ</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>સ્ટોક કિંમત</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>સિસ્ટમ પ્રવૃત્તિ અને ફેરફારનો ઇતિહાસ</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>આ મહિને</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>વસૂલી બાકી</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>ટેક્સ દર મુજબ વિગત</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>કરપાત્ર: ₹@value | ટેક્સ: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>વસૂલી બાકી</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>આજે</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>કુલ ITC ક્લેમ</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>કુલ બિલ</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>કુલ આવક</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>કુલ વસૂલ ટેક્સ</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>કુલ ભરેલો ટેક્સ</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>કુલ કરપાત્ર કિંમત</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>કુલ ટર્નઓવર</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>કુલ સક્રિય</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>વલણ</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>સ્ટોકમાં યુનિટ</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>યુઝર #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>બધું જુઓ</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>બધું જુઓ</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>કેટલોગ જુઓ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>અઠવાડિયું</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>ફરી સ્વાગત છે, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>એક નજરમાં તમારો વેપાર</translation>
    </message>
    <message>
        <source>there</source>
        <translation>મિત્ર</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count બિલ</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - સ્ટોક</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>આ નામની કેટેગરી પહેલેથી છે</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>આ જ નામ અને ફોનવાળો સપ્લાયર પહેલેથી છે.</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>ખર્ચ ઉમેરો</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>સ્ટોક IN ઉમેરો</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>તમારી યાદીમાં માલ અથવા સેવાઓ ઉમેરો</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>રકમ *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; નામની આઇટમ પહેલેથી છે.</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>બેંક</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>બેંક વિગતો</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>મૂળ કિંમત / યુનિટ</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>મૂળ કિંમત</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>શાખાનું નામ</translation>
    </message>
    <message>
        <source>CESS %</source>
        <translation>CESS %</translation>
    </message>
    <message>
        <source>CESS Rate (%)</source>
        <translation>CESS દર (%)</translation>
    </message>
    <message>
        <source>CESS rate</source>
        <translation>CESS દર</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>કાર્ડ</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>કેટેગરી</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>કેટેગરી</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>પુષ્ટિ કરો</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>ટેક્સ સાથે કિંમત</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>હાલનો સ્ટોક</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>આઇટમ કાઢો</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>સપ્લાયર કાઢો</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; કાઢવું છે? આ પાછું નહીં થાય.</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>સપ્લાયર &quot;@name&quot; કાઢવો છે? આ પાછું નહીં થાય.</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>વિગત *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>વિગત અને રકમ જરૂરી છે</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>ખર્ચ બદલો</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>આઇટમ બદલો</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>સપ્લાયર બદલો</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>ભૂલ: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST વગર (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>ખર્ચની કેટેગરી</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST રકમ</translation>
    </message>
    <message>
        <source>GST Rate</source>
        <translation>GST દર</translation>
    </message>
    <message>
        <source>GST Rate (%)</source>
        <translation>GST દર (%)</translation>
    </message>
    <message>
        <source>GST rate</source>
        <translation>GST દર</translation>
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
        <translation>HSN/SAC કોડ</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value</source>
        <translation>HSN: @hsnSacCode • ₹ @sellingPrice • @gstRate% GST@value</translation>
    </message>
    <message>
        <source>ITEM NAME</source>
        <translation>આઇટમનું નામ</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST સાથે (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>સ્ટોક</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>સ્ટોકનો ઇતિહાસ</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>ઇન્વોઇસથી વેચાયું</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>ઇન્વોઇસ નં.</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>બીજી આઇટમવાળા ઇન્વોઇસ અહીં દેખાતા નથી.</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>આ આઇટમવાળા ઇન્વોઇસ</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>આઇટમ યાદી</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>આઇટમના ઇન્વોઇસ</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>આઇટમનું નામ</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>આઇટમનું નામ</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>આઇટમ કુલ</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>આઇટમની કિંમત</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>માલ, સેવાઓ અને ટેક્સ દરો સંભાળો</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>તમારા સપ્લાયર અને વેપારીઓ સંભાળો</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>નવી કેટેગરીનું નામ</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>કોઈ ખર્ચ મળ્યો નથી</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName ના હજી કોઈ ઇન્વોઇસ નથી</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>હજી કોઈ આઇટમ નથી</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>કોઈ લેવડદેવડ મળી નથી</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>ફક્ત પસંદ કરેલી આઇટમની માત્રા અને કિંમત દેખાય છે.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>પેમેન્ટ</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>ફોન: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>માલ અને સેવાઓ</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>ખરીદી (GST વગર)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>ખરીદી (GST સાથે)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>ખરીદ કિંમત</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>ખરીદ કિંમત</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>વેચાયેલી માત્રા</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>રેફ: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>રેફરન્સ / નોંધ</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>ફરી ઓર્ડર સ્તર</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>વેચાણ કિંમત</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>ટેક્સ સાથે વેચાણ કિંમત</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>નામ અથવા HSN/SAC કોડથી શોધો...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>ખર્ચ શોધો...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>સપ્લાયર શોધો...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>વેચાણ (GST વગર)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>વેચાણ (GST સાથે)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>વેચાણ કિંમત</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>આઇટમ બદલતી વખતે વેચાણ કિંમત ખાલી ન રહી શકે. કિંમત લખો અથવા રદ કરો.</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>રાજ્ય કોડ</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>સ્ટોક ઉમેરાયો</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>સપ્લાયરનું નામ</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>કરપાત્ર: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>આ આઇટમ હવે યાદીમાં નથી</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>આ આઇટમ @count ખરીદી લાઇનમાં વપરાઈ છે.</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>કુલ ખર્ચ</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>ધંધાના ખર્ચ જુઓ અને સંભાળો</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>કેટેગરી વગર</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>યુનિટ (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>અજાણ્યો ગ્રાહક</translation>
    </message>
    <message>
        <source> + @cessRate% CESS</source>
        <translation> + @cessRate% CESS</translation>
    </message>
    <message>
        <source>
Ref: @referenceId</source>
        <translation>
રેફ: @referenceId</translation>
    </message>
    <message>
        <source>Manage company profile, backups and app information</source>
        <translation>કંપની પ્રોફાઇલ, બેકઅપ અને એપની માહિતી સંભાળો</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>કંપની પ્રોફાઇલ</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>વ્યવસાયની વિગતો બદલો</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>કંપનીનું નામ, GST, સંપર્ક અને સરનામું બદલો@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>એપ</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>આવૃત્તિની માહિતી</translation>
    </message>
    <message>
        <source>ZUB Desktop v@version</source>
        <translation>ZUB ડેસ્કટોપ v@version</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>નવીનતમ</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>અપડેટ તપાસો</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>નવી આવૃત્તિ છે કે નહીં તે તપાસો</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>સેવાની શરતો</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>સોફ્ટવેર વાપરવાના નિયમો જુઓ</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>ડેટા વ્યવસ્થાપન</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>ડેટાનો બેકઅપ લો</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>તમારા બધા ડેટાની એન્ક્રિપ્ટેડ .zubbak ફાઇલ સેવ કરો</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>ડેટા પાછો લાવો</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>અગાઉ સેવ કરેલી બેકઅપ ફાઇલમાંથી ડેટા પાછો લાવો</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>બેકઅપ પાસવર્ડ</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>તમારા બેકઅપને એન્ક્રિપ્ટ કરવા મજબૂત પાસવર્ડ નાખો. ડેટા પાછો લાવવા આ જ પાસવર્ડ જોઈશે.</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>એન્ક્રિપ્ટેડ બેકઅપ સેવ કરો</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>એન્ક્રિપ્ટેડ બેકઅપ (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>એન્ક્રિપ્ટેડ બેકઅપ પસંદ કરો</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>રિસ્ટોર પાસવર્ડ</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>આ બેકઅપ એન્ક્રિપ્ટ કરતી વખતે નાખેલો પાસવર્ડ નાખો.</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>બેકઅપની ઝલક</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>ચેતવણી: આનાથી ZUB નો હાલનો ડેટા આ બેકઅપથી બદલાઈ જશે.</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>રિસ્ટોર કરો</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>પાસવર્ડ</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>પાસવર્ડ છુપાવો</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>પાસવર્ડ બતાવો</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>પાસવર્ડ ફરી નાખો</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · તમારા Google એકાઉન્ટમાં સેવ થઈ રહ્યું છે...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · હજી Google એકાઉન્ટમાં સેવ થયું નથી (ફરી પ્રયાસ થશે)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · તમારા Google એકાઉન્ટમાં સેવ છે</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ક્યારેય નહીં</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>બંને પાસવર્ડ મળતા નથી</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>એન્ક્રિપ્ટેડ બેકઅપ અહીં સેવ થયો: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>ભૂલ: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>ડેટા સફળતાપૂર્વક પાછો આવી ગયો છે.</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>બેકઅપ પાછો આવ્યો, પણ ડેટા ફરી લોડ ન થયો: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>કંપની: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>બેકઅપ ફોર્મેટ: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>બનાવ્યું: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>ટેબલ: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>કુલ હરોળ: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>ચુકવણીઓ</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>વપરાશકર્તાઓ</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>બેકઅપ ફાઇલ વાંચી શકાઈ નહીં: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>બેકઅપ ફાઇલ 2 GiB કરતાં મોટી છે.</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>આ બેકઅપમાં એપની નવી આવૃત્તિના ટેબલ છે: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>આ બેકઅપ આ ડેટાબેઝ સાથે મેળ ખાતો નથી: ટેબલ @table માં કૉલમ @column નથી.</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>આ બેકઅપ ખરાબ છે: @table ની હરોળ @row એવા રેકોર્ડ સાથે જોડાયેલી છે જે નથી.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>આ બેકઅપ Tarvellon ની નવી આવૃત્તિથી બન્યો છે. કૃપા કરી Tarvellon અપડેટ કરો.</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>ખોટો પાસવર્ડ અથવા ખરાબ બેકઅપ ફાઇલ.</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>ડેટાબેઝ જોડાયેલો નથી.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>એકાઉન્ટ કાઢી નાખો</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>એકાઉન્ટ કાઢી નાખવું કાયમી છે અને તેને પાછું કરી શકાતું નથી. પહેલાં તમારો ડેટા એક્સપોર્ટ કરો — કાઢી નાખ્યા પછી તે પાછો નહીં મળે.</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>શું શું કાઢી નખાશે</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>તમારું Tarvellon એકાઉન્ટ અને તેની Google સાઇન-ઇન લિંક</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>ઑનલાઇન સાચવેલી વેપારની વિગતો (કંપનીનું નામ, GSTIN, સરનામું, ફોન, ઇમેઇલ)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>આ ડિવાઇસ પરનો વેપારનો બધો ડેટા: ગ્રાહકો, બિલ, માલ, સ્ટોક, ચુકવણી, ખર્ચ અને પગાર</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>શું રહેશે: વૉલેટ ટૉપ-અપ અને મેસેજ ચાર્જના રેકોર્ડ, તમારા ગ્રાહકોની વિગતો વગર, ભારતીય કર કાયદો માગે ત્યાં સુધી. તમે સાચવેલી બેકઅપ ફાઇલો અને Google Drive માંના બેકઅપ કાઢી નખાશે નહીં.</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>તમારો ડેટા એક્સપોર્ટ કરો</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>તમારા બધા ડેટાની એન્ક્રિપ્ટેડ બેકઅપ ફાઇલ (.zubbak) સાચવો. પાસવર્ડ સાચવીને રાખો — Tarvellon માં બેકઅપ પાછો લાવવા માટે તેની જરૂર પડશે.</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>બેકઅપ સાચવ્યો: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>ફરી એક્સપોર્ટ કરો</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>બેકઅપ એક્સપોર્ટ કરો</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>તમારું એકાઉન્ટ કાઢી નાખો</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>ખાતરી માટે @confirmationWord લખો. તમારું એકાઉન્ટ અને આ ડિવાઇસનો ડેટા તરત કાઢી નખાશે.</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>પહેલાં તમારો ડેટા એક્સપોર્ટ કરો. બેકઅપ સચવાયા પછી જ કાઢી શકાશે.</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>ખાતરી માટે @confirmationWord લખો</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>કાઢી રહ્યા છીએ...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>મારું એકાઉન્ટ કાઢી નાખો</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>વૉલેટમાં બેલેન્સ ઓછું છે</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>પૈસા ઉમેરો</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>વૉલેટ બેલેન્સ</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>વૉલેટ રોકાયેલું છે — સપોર્ટનો સંપર્ક કરો</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>ચુકવણી પેજ ફરી ખોલો</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>ચુકવણી લિંક કૉપિ કરો</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>વૉલેટમાં પૈસા ઉમેરો</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>રકમ (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>તમે ચૂકવશો</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>પેમેન્ટ ગેટવે ચાર્જ</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>વૉલેટમાં ઉમેરાશે</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>તમારા બ્રાઉઝરમાં Razorpay નું સુરક્ષિત ચુકવણી પેજ ખૂલશે. કોઈ વેબસાઇટ પર સાઇન-ઇનની જરૂર નથી. UPI, કાર્ડ અથવા નેટ બેંકિંગથી ચૂકવો; બેલેન્સ અહીં આપમેળે અપડેટ થશે.</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>ચુકવણી પર જાઓ</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>વૉલેટ વ્યવહારો</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>મેસેજ ઇતિહાસ</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>હજી કોઈ વૉલેટ વ્યવહાર નથી.
શરૂ કરવા પૈસા ઉમેરો.</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>હજી કોઈ મેસેજ મોકલ્યો નથી.
કોઈ બિલ ખોલો અને મોકલો બટન વાપરો.</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp બિલ અને રિમાઇન્ડર મેસેજ માટે પ્રીપેડ બેલેન્સ</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>સર્વર સુધી પહોંચી શકાયું નહીં. તમારું ઇન્ટરનેટ કનેક્શન તપાસો.</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>પહેલાં સેટિંગ્સમાં Google એકાઉન્ટ જોડો.</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>વૉલેટ સેવા સુધી પહોંચી શકાયું નહીં. ઇન્ટરનેટ કનેક્શન તપાસો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>પહેલાં Google થી સાઇન ઇન કરો.</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>વૉલેટ સેવાએ ખોટો ઓર્ડર આપ્યો. ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>આ બિલ રદ થયેલું છે.</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>ગ્રાહકનો ફોન નંબર નથી</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>ગ્રાહકનો ફોન નંબર સાચો નથી</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>મોકલતાં પહેલાં બિલ સાચવો.</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>આ મેસેજ હજી મોકલાઈ રહ્યો છે. ફરી મોકલતાં પહેલાં એક મિનિટ પછી વૉલેટ અને મેસેજ જુઓ.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>મેસેજ મોકલી શકાયો નહીં.</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>આ ફોન નંબર WhatsApp પર નથી.</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>અત્યારે બહુ બધા મેસેજ જઈ રહ્યા છે. એક મિનિટ પછી ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>અત્યારે WhatsApp થી મોકલવાનું ઉપલબ્ધ નથી. પછીથી પ્રયાસ કરો અથવા સપોર્ટનો સંપર્ક કરો.</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>ઑટો રિમાઇન્ડર: @sent મોકલ્યા, @already આજે પહેલેથી મોકલાયેલા</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, અટક્યું — વૉલેટ બેલેન્સ ઓછું</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count નિષ્ફળ</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — અટક્યું: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>ઑટો બેકઅપ</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>ડ્રાઇવ</translation>
    </message>
    <message>
        <source>session</source>
        <translation>સત્ર</translation>
    </message>
    <message>
        <source>database</source>
        <translation>ડેટાબેઝ</translation>
    </message>
    <message>
        <source>google link</source>
        <translation>Google લિંક</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>પસંદગીઓ</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>વૉલેટ કૅશ</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>બિલિંગ</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>ખરીદી</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>પગાર</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>હજી ઉપલબ્ધ નથી</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>સેટિંગ્સમાં ચાલુ કરો</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>વૉલેટ બેલેન્સ ઓછું છે</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>મોકલી રહ્યા છીએ...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>આ મેસેજ માટે @formatPaise જોઈએ, પણ તમારા વૉલેટમાં @formatPaise2 છે. આગળ વધવા ઓછામાં ઓછા @formatPaise3 ઉમેરો.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>કૃપા કરી ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>ગ્રાહક</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name ને ચુકવણી રિમાઇન્ડર મોકલ્યું (@price વપરાયા).</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name ને બિલની વિગતો મોકલી (@price વપરાયા).</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>આ બિલનું રિમાઇન્ડર આજે જઈ ચૂક્યું છે. કાલે ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>રકમ તમારા વૉલેટમાં પાછી જમા થઈ.</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>ચુકવણી રિમાઇન્ડર મોકલો</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>એક વારમાં વધુમાં વધુ @formatPaise ઉમેરી શકાય.</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>ઓછામાં ઓછા @formatPaise દાખલ કરો.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>વૉલેટ સ્ક્રીન પર &quot;ચુકવણી લિંક કૉપિ કરો&quot; વાપરો અને તેને કોઈ પણ બ્રાઉઝરમાં ખોલો.</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>તમારા વૉલેટમાં Rs. @value ઉમેરાયા.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;ચુકવણી લિંક કૉપિ કરો&quot; વાપરો અને તેને કોઈ પણ બ્રાઉઝરમાં ખોલો.</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise ચૂકવવા તેને કોઈ પણ બ્રાઉઝરમાં પેસ્ટ કરો.</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / મેસેજ</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>ચુકવણી તૈયાર થઈ રહી છે...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>બ્રાઉઝરમાં ચુકવણીની રાહ જોઈ રહ્યા છીએ...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>ઓછામાં ઓછા @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>પૈસા ઉમેરાયા (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>મેસેજ મોકલ્યો@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>રિફંડ — મેસેજ ન ગયો</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>સપોર્ટે સુધાર્યું</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>બેલેન્સ @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon ના આ વર્ઝનમાં હજી બેકઅપ સાચવી શકાતો નથી.</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>તમારું મેસેજ વૉલેટ અને તેમાંનું બેલેન્સ</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>તમારું મેસેજ વૉલેટ — @formatPaise નું બેલેન્સ જતું રહેશે. તેમાં મદદ જોઈએ તો કાઢી નાખતાં પહેલાં @email પર ઇમેઇલ કરો.</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>તમારું મેસેજ વૉલેટ</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>સર્વર સુધી પહોંચી શકાયું નહીં. ઇન્ટરનેટ કનેક્શન તપાસો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>તમારું ઑનલાઇન એકાઉન્ટ કાઢી નખાયું, પણ આ કમ્પ્યુટર પરથી બધું કાઢી શકાયું નહીં: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>તમારું એકાઉન્ટ અને આ ડિવાઇસનો ડેટા કાઢી નખાયો છે.</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>સ્ટોકમાં: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl" સાથે કોઈ આઇટમ મળી નહીં</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>હાલનો સ્ટોક @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>ખરીદ કિંમત / યુનિટ</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>કરપાત્ર રકમ</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST રકમ</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>પછીનો સ્ટોક</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>સપ્લાયર ઇમ્પોર્ટ થયા નહીં: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>આઇટમ ઇમ્પોર્ટ થઈ નહીં: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count સપ્લાયર ઇમ્પોર્ટ થયા</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>હજી કોઈ સ્ટોક આઇટમ નથી</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>પહેલા તમારા કૅટલૉગમાં પ્રોડક્ટ ઉમેરો, પછી અહીં તેનો સ્ટોક નોંધો.</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>કઈ આઇટમ આવી છે?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>આઇટમનું નામ અથવા HSN શોધો</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>આવેલો જથ્થો</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>સ્ટોકમાં ઉમેરો</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>થોડી રાહ જુઓ</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>ઇમ્પોર્ટ / ટેમ્પ્લેટ</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>ટેમ્પ્લેટ ડાઉનલોડ કરો</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel માંથી ઇમ્પોર્ટ કરો</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>એક્સપોર્ટ / Excel ખોલો</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel વર્કબુક (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>રિમાઇન્ડર મોકલો</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>રિમાઇન્ડર મોકલવા ઇન્ટરનેટ સાથે જોડાઓ.</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>પહેલાં સેટિંગ્સમાં WhatsApp મેસેજ ચાલુ કરો.</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>ચુકવણી રિમાઇન્ડર મોકલીએ?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>@count બાકી બિલને આના પર રિમાઇન્ડર જશે: @channels.

વધુમાં વધુ ખર્ચ: વૉલેટમાંથી ₹@cost (આજે રિમાઇન્ડર મળી ગયેલા બિલ મફતમાં છોડી દેવાય છે).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>મોકલો</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>રિમાઇન્ડર મોકલાઈ રહ્યા છે...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total માંથી @done મેસેજ થઈ ગયા</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent મોકલ્યા, @already આજે પહેલેથી મોકલાયેલા</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count હજી મોકલાઈ રહ્યા છે</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count નો ફોન નંબર સાચો નથી</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — અટક્યું: વૉલેટ બેલેન્સ ઓછું છે</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>રિમાઇન્ડર અટક્યા: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 પાર્ટી</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 આઇટમ</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count આઇટમ</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>વર્ષ પસંદ કરો</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>કસ્ટમાઇઝ કરો</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>ઇન્વૉઇસ યાદી કસ્ટમાઇઝ કરો</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>નાની હરોળ</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>એક સ્ક્રીન પર આશરે 5–8 ઇન્વૉઇસ દેખાય</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>ટેક્સ વિગતો બતાવો</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>ટેક્સેબલ રકમ અને GST રકમ</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>ચુકવણી વિગતો બતાવો</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>ચૂકવેલ રકમ અને બાકી</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>થઈ ગયું</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive તૈયાર</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive જોડાયેલું છે</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive જોડાયેલું નથી</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>આપમેળે એન્ક્રિપ્ટેડ બેકઅપ માટે Google Drive જોડો</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  છેલ્લું: @last  આગળનું: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>જૂના બેકઅપ Google Drive માંથી કાઢી શકાયા નહીં.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>બંધ</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB ખુલ્લું હોય ત્યારે @autoBackupFrequency ચાલે છે</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>આપમેળે બેકઅપ @autoBackupFrequency થાય છે</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>ઓનલાઇન બેકઅપ અને WhatsApp મેસેજ માટે તમારું Google ખાતું જોડો</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email સાથે જોડાયેલું — બદલવા ટૅપ કરો</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency એન્ક્રિપ્ટેડ બેકઅપ તૈયાર છે.</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>આપમેળે બેકઅપ માટે બેકઅપ પાસવર્ડ સેટ કરો.</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google ખાતાની માહિતી આ ડિવાઇસમાંથી કાઢી નાખી.</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>એન્ક્રિપ્ટેડ બેકઅપ Google Drive પર અપલોડ થયો.</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>Google Drive બેકઅપ પહેલેથી ચાલુ છે.</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>તમારા Google Drive માં કોઈ બેકઅપ ફાઇલ મળી નહીં.</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>બેકઅપ @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type બેકઅપ - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>એપ ચાલુ હોય ત્યારે ZUB @frequencyLabel Google Drive પર બેકઅપ લેશે.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>આપમેળે Google Drive બેકઅપ બંધ છે.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>આપમેળે Google Drive બેકઅપ હવે @frequency થશે.</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>આગળના Google Drive બેકઅપ નવા પાસવર્ડથી બનશે.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>રોજ</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>સેટ નથી</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive બેકઅપ અપલોડ થઈ રહ્યો છે...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>રોજનો Google Drive બેકઅપ ચાલી રહ્યો છે...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>અઠવાડિક Google Drive બેકઅપ ચાલી રહ્યો છે...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>માસિક Google Drive બેકઅપ ચાલી રહ્યો છે...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>રોજનો Google Drive બેકઅપ પૂરો થયો.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>અઠવાડિક Google Drive બેકઅપ પૂરો થયો.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>માસિક Google Drive બેકઅપ પૂરો થયો.</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive બેકઅપ પૂરો થયો.</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>રોજનો Google Drive બેકઅપ થઈ શક્યો નહીં.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>અઠવાડિક Google Drive બેકઅપ થઈ શક્યો નહીં.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>માસિક Google Drive બેકઅપ થઈ શક્યો નહીં.</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive બેકઅપ થઈ શક્યો નહીં.</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive બેકઅપ</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>ઓટો બેકઅપ</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>બેકઅપ કેટલી વાર</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>બેકઅપ કેટલી વાર</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google ખાતું દૂર કરો</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google ખાતું જોડો</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>સાચવેલી Drive માહિતી આ ડિવાઇસમાંથી કાઢો</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>છુપા એપ બેકઅપ માટે Google Drive માં સાઇન ઇન કરો</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>હમણાં બેકઅપ લો</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>એન્ક્રિપ્ટેડ બેકઅપ સીધો Google Drive પર અપલોડ કરો</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive માંથી રિસ્ટોર કરો</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>છુપો Drive બેકઅપ ડાઉનલોડ કરી રિસ્ટોર કરો</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>બેકઅપ પાસવર્ડ બદલો</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>આગળના Drive બેકઅપ માટે નવો પાસવર્ડ વાપરો</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>રિસ્ટોર માટે બેકઅપ પસંદ કરો</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google ખાતું</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>આનાથી સાચવેલી Google માહિતી અને Drive બેકઅપ પાસવર્ડ આ ડિવાઇસમાંથી કાઢી નખાશે. Google Drive માંના બેકઅપ કાઢાશે નહીં.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>દૂર કરો</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google ખાતું બદલવું છે?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>આનાથી આ ડિવાઇસ જોડેલા Google ખાતામાંથી સાઇન આઉટ થશે. મેસેજ વૉલેટ Google ખાતાનું હોય છે, તેથી બીજું ખાતું જોડતાં તે ખાતાનું વૉલેટ આવશે. આ ડિવાઇસ પરનો ZUB ડેટા બદલાશે નહીં.</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>ખાતું બદલો</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive બેકઅપ પાસવર્ડ સેટ કરો</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive બેકઅપ પાસવર્ડ બદલો</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive બેકઅપ માટે એક પાસવર્ડ રાખો. તેને સાચવીને રાખો, બેકઅપ રિસ્ટોર કરવા તે જ જોઈશે.</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>નવા Google Drive બેકઅપ આ પાસવર્ડથી બનશે. જૂના બેકઅપ માટે જે પાસવર્ડથી બન્યા હતા તે જ જોઈશે.</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>મેસેજિંગ સેવાઓ</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>તમારા વૉલેટ સાથે જોડાઈ રહ્યા છીએ... (એક વાર ઇન્ટરનેટ જોઈએ)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>તમારા વૉલેટનું બેલેન્સ લોડ થઈ શક્યું નહીં.</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>બેલેન્સ: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>સર્વર પરથી તાજું થઈ શક્યું નહીં. @date એ સાચવેલી વિગતો બતાવીએ છીએ.</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel મેસેજ</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>ઇન્વૉઇસની વિગતો અને બાકી ચેતવણી મોકલો — દરેક મેસેજ @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>ઉપલબ્ધતા ચકાસી શકાઈ નહીં — ઉપર ફરી પ્રયાસ કરો દબાવો</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>જલદી આવી રહ્યું છે — આ સેવા હજુ ઉપલબ્ધ નથી</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>તમારા વૉલેટનું બેલેન્સ ₹0 છે. મેસેજ મોકલવા વૉલેટમાં ઓછામાં ઓછા @minLabel ઉમેરો. સેવા ચાલુ રહેશે, પણ વૉલેટમાં પૂરતું બેલેન્સ હશે ત્યારે જ મેસેજ જશે.</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel ઉમેરો</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>તમારું ઇન્ટરનેટ કનેક્શન તપાસો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>વૉલેટ ખોલો</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>રોજ આપમેળે બાકી ચેતવણી</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>ઍપ ચાલુ હોય ત્યારે, બાકી રકમવાળા ગ્રાહકોને રોજ એક WhatsApp રિમાઇન્ડર જાય છે. દરેક મેસેજનો ચાર્જ વૉલેટમાંથી કપાય છે.</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CA ને મોકલો</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>મોકલી રહ્યા છીએ…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>તમારા CA ને મોકલી દીધું</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>લિંક કૉપી કરો</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA નું ઇમેઇલ સરનામું</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>તમારા CA નું ઇમેઇલ સરનામું લખો.</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>ઇન્વૉઇસ ફાઇલ બની શકી નહીં.</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Drive માં સાઇન ઇન જરૂરી છે. બ્રાઉઝર વિન્ડો ખૂલી હશે — સાઇન ઇન પૂરું કરી ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Drive પર અપલોડ થઈ શક્યું નહીં. તમારું ઇન્ટરનેટ કનેક્શન તપાસો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count ઇન્વૉઇસ · બધા ઉપલબ્ધ ઇન્વૉઇસ</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count ઇન્વૉઇસ · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount ઇન્વૉઇસ તમારા Google Drive માં &quot;@fileName&quot; માં મોકલ્યા અને @caEmail સાથે શેર કર્યા. તેમને લિંક ઇમેઇલ થઈ ગઈ છે.</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>આખો ઇન્વૉઇસ સારાંશ અને GST આઇટમ વિગતો તમારા પોતાના Google Drive માં એક Excel ફાઇલમાં જાય છે અને ફક્ત તમારા CA સાથે ખાનગી રીતે શેર થાય છે — ઍક્સેસ ફક્ત તેમને મળે છે, અને Google તેમને લિંક ઇમેઇલ કરે છે.</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>તમારો ડેટા એક્સપોર્ટ કરો, પછી તમારું એકાઉન્ટ અને આ ડિવાઇસનો ડેટા કાયમ માટે કાઢી નાખો</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count ગ્રાહકો ઇમ્પોર્ટ થયા</translation>
    </message>
</context>
</TS>
