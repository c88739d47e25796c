<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count इनवॉइस</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName आवश्यक है</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>राज्य आवश्यक है</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>मान्य 15-अक्षरों का GSTIN दर्ज करें</translation>
    </message>
    <message>
        <source> + @cessRate% CESS</source>
        <translation> + @cessRate% CESS</translation>
    </message>
    <message>
        <source>
Ref: @referenceId</source>
        <translation>
संदर्भ: @referenceId</translation>
    </message>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  व्यापार हुआ आसान</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>वॉलेट और मैसेज</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>नेविगेशन</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>साइडबार खोलें</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>साइडबार छोटा करें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>नेविगेशन मेनू खोलें</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>साइन आउट करें?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>यह इस डिवाइस को आपके Google खाते से साइन आउट कर देगा। आपका बिज़नेस डेटा इसी डिवाइस पर रहेगा।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>और विकल्प</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>बिक्री</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>एस्टिमेट</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>क्रेडिट नोट</translation>
    </message>
    <message>
        <source>Debit Notes</source>
        <translation>डेबिट नोट</translation>
    </message>
    <message>
        <source>Pro-forma Invoices</source>
        <translation>प्रो-फ़ॉर्मा इनवॉइस</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>डिलीवरी चालान</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>बिक्री इनवॉइस</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>इम्पोर्ट किए गए सेल्स ऑर्डर</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>इनवॉइस PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>सप्लायर</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>परचेज़ ऑर्डर</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>खरीद इनवॉइस</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>खर्चे</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>सैलरी</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>लाभ और हानि</translation>
    </message>
    <message>
        <source>GST Reports</source>
        <translation>GST रिपोर्ट</translation>
    </message>
    <message>
        <source>Payment Ledger</source>
        <translation>पेमेंट लेजर</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>ऑडिट लॉग</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>टेम्पलेट</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>बढ़ते व्यापार के लिए बना</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>अपना व्यापार चलाने का
आसान तरीका।</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>बिक्री, स्टॉक, पेमेंट और रिपोर्ट एक ही जगह — ताकि आप अपने ग्राहकों पर ध्यान दे सकें।</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>स्टॉक</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>नकद प्रवाह</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>आपका वर्कस्पेस खुल रहा है</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>आपका बिज़नेस डेटा इसी डिवाइस पर रहता है।</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>बिज़नेस प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>स्वागत है! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>आपका बिज़नेस</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>बस दो आसान कदम, फिर आप अपना पहला इनवॉइस बना सकते हैं।</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>ये जानकारी आपके हर इनवॉइस पर छपेगी।</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>बिज़नेस की जानकारी</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>नाम, GSTIN, पता</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>पेमेंट की जानकारी</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI और बैंक · वैकल्पिक</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>इसी कंप्यूटर पर सेव है। आप इसे कभी भी सेटिंग्स में बदल सकते हैं।</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>चरण @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>अपने बिज़नेस के बारे में बताएं</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>ग्राहक आपको कैसे भुगतान करते हैं?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>यह आपके इनवॉइस में सबसे ऊपर दिखेगा।</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>वैकल्पिक। इनवॉइस पर छपता है ताकि ग्राहक आसानी से भुगतान कर सकें। बाद में जोड़ने के लिए खाली छोड़ दें।</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>बिज़नेस का नाम</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>जैसे शर्मा ट्रेडर्स</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST रजिस्टर्ड नहीं हैं तो खाली छोड़ें</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>फ़ोन</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>दुकान / बिल्डिंग, गली, इलाका</translation>
    </message>
    <message>
        <source>City</source>
        <translation>शहर</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>पिनकोड</translation>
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
        <translation>जैसे </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>बैंक खाता</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>बैंक का नाम</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>खाता नंबर</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC कोड</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>शाखा</translation>
    </message>
    <message>
        <source>State</source>
        <translation>राज्य</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>अपना राज्य चुनें</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>आपके GSTIN से भरा गया</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे बढ़ें</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>सेटअप पूरा करें</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>बदलाव सेव करें</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>इनवॉइस प्रीव्यू: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF सेव करें</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फ़ाइलें (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF पेज</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>पेज @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF तैयार हो रहा है…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF नहीं बन सका</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count पेज</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>कागज़</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>पेज साइज़</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>आड़ा (लैंडस्केप)</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>ऐसे सेव करें…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>नया इनवॉइस</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>इनवॉइस की तारीख चुनें</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>इनवॉइस जांचें</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>आइटम</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>दर</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>कुल योग</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>पेमेंट की जानकारी</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>मिली राशि</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>तरीका</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>स्टॉक अपडेट करें और PDF बनाएं।</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>पक्का करें और सेव करें</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>ग्राहक चुनें</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>नाम, फ़ोन या पते से खोजें...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>कोई ग्राहक नहीं मिला</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>ग्राहक जोड़ें</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>नया जोड़ें</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>बिल किसे</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>आइटम जोड़ने से पहले ग्राहक चुनें, ताकि सही राज्य के हिसाब से टैक्स लगे।</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>सप्लाई का स्थान</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>नाम या GSTIN से ग्राहक खोजें</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>मात्रा और दाम बदलें</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>आइटम हटाएं</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>टैक्स योग्य</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>अभी कोई आइटम नहीं जोड़ा गया</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>बिल किसे</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>जांच</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>आइटम हटाएं</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>सेव करने से पहले टैक्स, कुल और पेमेंट जांच लें।</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>कुल योग</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>इनवॉइस की तारीख</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>इनवॉइस प्रीव्यू</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>इनवॉइस बनाएं</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>सेव करने पर स्टॉक अपडेट होगा और इनवॉइस प्रीव्यू खुलेगा।</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>आइटम खोजें, मात्रा और GST सहित दाम पक्का करें, फिर इनवॉइस में जोड़ें।</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>प्रोडक्ट या सर्विस</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>बिक्री दाम (GST सहित)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>बिक्री दाम</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>दाम GST सहित</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>दाम</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>टैक्स सहित प्रति यूनिट दाम डालें</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>प्रति यूनिट दाम डालें</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>प्रति यूनिट, टैक्स सहित</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>प्रति यूनिट</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>राशि में GST शामिल होना चाहिए</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST सहित</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>लाइन आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>लाइन का कुल</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>टैक्स योग्य: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>कुल: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>आइटम चुनें</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>आइटम खोजें...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>कोई आइटम नहीं मिला</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>लाइन आइटम बदलें</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>प्रति यूनिट दाम (GST सहित)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>प्रति यूनिट दाम</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>लाइन का नया कुल</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>आइटम अपडेट करें</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>बनाएं</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>कोई तारीख नहीं चुनी</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>पेमेंट लें</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>बकाया राशि</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>भुगतान राशि</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>पेमेंट का तरीका</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>रेफ़रेंस (वैकल्पिक)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>जैसे UPI ID, चेक नंबर</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>इस पेमेंट के बाद इनवॉइस &apos;पेड&apos; हो जाएगा।</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>ग्राहक बदलें</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>ग्राहक / कंपनी का नाम</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>बिलिंग राज्य</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>राज्य चुनें</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>बिलिंग पता</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 अंक, केवल नंबर</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएं</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>बिल ऑफ़ सप्लाई</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>टैक्स इनवॉइस</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>एस्टिमेट</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>प्रोफ़ॉर्मा इनवॉइस</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>डिलीवरी चालान</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>क्रेडिट नोट</translation>
    </message>
    <message>
        <source>Debit Note</source>
        <translation>डेबिट नोट</translation>
    </message>
    <message>
        <source>Please select a customer first.</source>
        <translation>कृपया पहले ग्राहक चुनें।</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>मात्रा शून्य से ज़्यादा होनी चाहिए।</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>मात्रा और दाम शून्य से ज़्यादा होने चाहिए।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName के लिए केवल @currentStock @unitOfMeasure उपलब्ध है। इनवॉइस में पहले से @value @unitOfMeasure2 है।</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName की मात्रा पहले वाली लाइन में जोड़ दी गई।</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>मूल आइटम नहीं मिला।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName के लिए केवल @currentStock @unitOfMeasure उपलब्ध है।</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>कृपया इनवॉइस लोड होने तक रुकें।</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>कृपया मौजूदा सेव पूरा होने तक रुकें।</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>इनवॉइस @invoiceNumber सेव हो गया, पर सूची रीफ़्रेश नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber सेव हो गया, पर सूची रीफ़्रेश नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>खाली या बिना ग्राहक का इनवॉइस सेव नहीं हो सकता</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>कृपया सही राशि डालें</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>इनवॉइस सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>इनवॉइस @invoiceNumber सेव हो गया</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>खाली या बिना ग्राहक का दस्तावेज़ सेव नहीं हो सकता</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>दस्तावेज़ सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber सेव हो गया</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>इनवॉइस अपडेट नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>इनवॉइस @invoiceNumber अपडेट हो गया</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>केवल एस्टिमेट, प्रोफ़ॉर्मा इनवॉइस और डिलीवरी चालान ही बदले जा सकते हैं</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>यह दस्तावेज़ पहले ही बदला जा चुका है</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>इस दस्तावेज़ का ग्राहक नहीं मिला</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>बदलाव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>ग्राहक या कंपनी प्रोफ़ाइल नहीं मिली</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>इनवॉइस की कॉपी नहीं बन सकी: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber के रूप में कॉपी बनी</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>इनवॉइस रद्द नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>कोई सक्रिय कंपनी प्रोफ़ाइल नहीं</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>इम्पोर्ट किए गए ऑर्डर में कोई आइटम नहीं है</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>इम्पोर्ट किए गए ऑर्डर से इनवॉइस नहीं बन सका: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>इम्पोर्ट किए गए ऑर्डर से इनवॉइस @docNumber बना</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>कंप्लायंस जानकारी अपडेट नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>कंप्लायंस जानकारी अपडेट हो गई</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>इनवॉइस डिलीट नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>सूची रीफ़्रेश नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>इनवॉइस @invoiceNumber डिलीट हो गया और स्टॉक वापस आ गया</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>पेमेंट दर्ज नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>पेमेंट दर्ज हो गया, पर सूची रीफ़्रेश नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount का पेमेंट दर्ज हो गया</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>खुले इनवॉइस पर कुछ बकाया नहीं है</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>ग्राहक का पेमेंट दर्ज नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>ग्राहक सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>आइटम सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>ग्राहक जोड़ दिया गया</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>ग्राहक अपडेट हो गया</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>इस ग्राहक के @count इनवॉइस हैं। पहले इनवॉइस डिलीट करें।</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>ग्राहक हटा दिया गया</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>आइटम जोड़ दिया गया</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>आइटम अपडेट हो गया</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>यह आइटम @count इनवॉइस लाइन में है। पहले इनवॉइस से हटाएं।</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>आइटम हटा दिया गया</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName का स्टॉक अब @newStock है</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>सही GST राज्य कोड डालें</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN में राज्य कोड गलत है</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN का राज्य कोड बिलिंग राज्य से मेल खाना चाहिए</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>सही 10 अंकों का भारतीय मोबाइल नंबर डालें</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>सही 6 अंकों का पिनकोड डालें</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>सही ईमेल पता डालें</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 या 8 अंकों का होना चाहिए</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>सही UPI ID डालें</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>सही IFSC कोड डालें</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName सही प्रतिशत होना चाहिए</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 से 100 के बीच होना चाहिए</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName सही संख्या होनी चाहिए</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName ऋणात्मक नहीं हो सकता</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName शून्य से ज़्यादा होना चाहिए</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>आज की झलक</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>बिल</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>इनवॉइस, एस्टिमेट, चालान</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>किस पर कितना बकाया</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>आइटम और स्टॉक</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>प्रोडक्ट, दाम, स्टॉक</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>खरीद</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>सप्लायर और उनके बिल</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>खर्चे और सैलरी</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>दुकान के खर्च और स्टाफ़ की सैलरी</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>रिपोर्ट</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, मुनाफ़ा, पेमेंट</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>मैसेज</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp रिमाइंडर, वॉलेट</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>बिज़नेस, टेम्पलेट, बैकअप</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>मेरा बिज़नेस</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST सेट नहीं है</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST रजिस्टर्ड नहीं</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>साइन आउट नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>कुछ डेटा लोड नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>वर्कस्पेस लोड हो रहा है...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>आपका वर्कस्पेस नहीं खुल सका: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label आवश्यक है</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>सही ईमेल डालें</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>पिनकोड 6 अंकों का होना चाहिए</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID ऐसी होती है: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 अक्षरों का होना चाहिए</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>बिज़नेस का नाम और राज्य ज़रूरी हैं।</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>सब तैयार है!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>प्रोफ़ाइल सेव हो गई।</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF नहीं खुल सका</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>प्रिंट नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>सेव करने के लिए कुछ नहीं है</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>कोई फ़ाइल नहीं चुनी</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF यहां सेव हुआ: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>फ़ोन नंबर नहीं दिया</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>पता नहीं दिया</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>अनरजिस्टर्ड • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>मात्रा: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>कुल: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>टैक्स योग्य: ₹@taxableValue</translation>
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
        <translation>ड्राफ़्ट @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>ग्राहक चुना गया</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>कोई ग्राहक नहीं</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>आगे बढ़ने के लिए ग्राहक चुनें</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>ग्राहक चुनें और आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>कम से कम एक आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>ग्राहक चुनें</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>राज्य के अंदर बिक्री</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>दूसरे राज्य में बिक्री</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>आपके बिज़नेस का GSTIN नहीं है, इसलिए इस बिल पर GST नहीं लगेगा।</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>इस इनवॉइस पर CGST और SGST लगेगा।</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>इस इनवॉइस पर IGST लगेगा।</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST नहीं</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>अनरजिस्टर्ड</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN का राज्य कोड (@gstin) बिलिंग राज्य (@billingStateCode) से मेल नहीं खाता। कृपया सप्लाई का स्थान जांचें।</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>उप-योग</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>उप-योग (टैक्स योग्य)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>कुल CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>कुल SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>कुल IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>कुल CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>राउंड ऑफ़</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber पर @invoiceItems आइटम</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber पर @invoiceItems आइटम</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>ग्राहक चुनें</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>लाइन आइटम जोड़े गए</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST सहित | @gstRate% GST | स्टॉक @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | स्टॉक @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>आइटम चुनें</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST सहित</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>इस आइटम का केवल @currentStock @unitOfMeasure उपलब्ध है।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>केवल @currentStock @unitOfMeasure उपलब्ध</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>लागू नहीं</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>इनवॉइस नं.</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>इनवॉइस की तारीख</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>सप्लाई का स्थान</translation>
    </message>
    <message>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>August</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>अक्टूबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>दिसंबर</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>पूरी राशि</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>आधा</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>पेमेंट दर्ज करें</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>दर्ज करें</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>बैंक ट्रांसफ़र</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>नकद</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>क्रेडिट कार्ड</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>चेक</translation>
    </message>
    <message>
        <source>Amount exceeds balance due</source>
        <translation>राशि बकाया से ज़्यादा है</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>ग्राहक का नाम</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>इसी नाम और फ़ोन का ग्राहक पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>ऐप की भाषा: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>ऐप की भाषा: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>अपडेट उपलब्ध है</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>नया क्या है</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>खुद डाउनलोड करें</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>अपडेट इंस्टॉल करें</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>आप पहले से नए वर्ज़न पर हैं।</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>अपडेट डाउनलोड नहीं हो सका। कृपया खुद डाउनलोड करें।</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>साइन-इन पूरा नहीं हुआ। इंटरनेट कनेक्शन जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>साइन इन हो गया, पर वर्कस्पेस नहीं खुल सका: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>Tarvellon इस डेटा फ़ाइल के साथ पहले से खुला है।</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>यह डेटा फ़ाइल Tarvellon के नए संस्करण से बनी है (स्कीमा @version)। कृपया Tarvellon अपडेट करें।</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>डेटा फ़ाइल @path ख़राब है, इसलिए Tarvellon इसे नहीं खोलेगा। फ़ाइल में कोई बदलाव नहीं किया गया है।</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>डेटा फ़ाइल @path में लिखा नहीं जा सकता: फ़ाइल या उसका फ़ोल्डर केवल पढ़ने के लिए है।</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>कृपया सही तारीख़ चुनें</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>यह दस्तावेज़ अब मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>आपका डेटा लोड नहीं हो सका, इसलिए सेव करना रोका गया है: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>किसी लाइन में मात्रा, दाम या रकम सही नहीं है</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>दस्तावेज़ के कुल जोड़ सही नहीं हैं</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>यह ग्राहक अब मौजूद नहीं है</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>यह आइटम अब मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>कृपया ग्राहक का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>कृपया आइटम का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST और सेस की दर 0 से 100 के बीच होनी चाहिए</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>कृपया सही दाम और स्टॉक स्तर दर्ज करें</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count प्रोडक्ट/आइटम एक्सपोर्ट किए गए</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count पंक्तियाँ छोड़ी गईं: @invalid गलत (पंक्ति @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count पंक्तियाँ छोड़ी गईं: @invalid गलत (पंक्ति @rows), @present पहले से मौजूद</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count पंक्तियाँ छोड़ी गईं: @present पहले से मौजूद</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount इनवॉइस एक्सपोर्ट के लिए तैयार</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file नहीं खुल सकी: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file मौजूद नहीं है</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file में @part भाग नहीं है</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file में शीट @index नहीं है</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file में कोई शीट नहीं है</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file में @limit से ज़्यादा zip एंट्री हैं</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file पुरानी .xls वर्कबुक है: इसे .xlsx में सेव करके फिर से इम्पोर्ट करें</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file पासवर्ड से बंद है</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB से बड़ी है</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx वर्कबुक नहीं है या खराब है (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file पढ़ने के लिए बहुत बड़ी है</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file में शीट &quot;@sheet&quot; का नाम है, पर उसका भाग नहीं है</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file में store या deflate के अलावा दूसरी compression विधि है</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices इनवॉइस यहाँ एक्सपोर्ट हुए:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part पढ़ा नहीं जा सका: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part में DOCTYPE है, जो वर्कबुक में कभी नहीं होता</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part आख़िरी हिस्से से पहले ख़त्म हो गया: फ़ाइल अधूरी है</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part में एक ही टेक्स्ट @limit MiB से बड़ा है</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part खुलकर @limit MiB से बड़ा हो जाता है</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (पंक्ति @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place में @limit से ज़्यादा सेल हैं</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: सेल @cell, XFD1048576 से आगे है</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value संख्या नहीं है</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>सभी उपलब्ध इनवॉइस</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>अनपेक्षित गड़बड़ी हुई: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>एक और इम्पोर्ट अभी चल रहा है</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>फ़ोल्डर @path नहीं बन सका</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>अपनी तारीख़ की अवधि चुनें</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>सभी इनवॉइस, इस हफ़्ते, इस महीने या अपनी चुनी तारीख़ें चुनें।</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>दस्तावेज़ @number, कॉलम &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>अवधि बदलें</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>अंतिम तारीख़</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>इनवॉइस एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>एक्सपोर्ट की अवधि</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>एक्सपोर्ट हो गया</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>इनवॉइस का सार और GST आइटम विवरण Excel में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel फ़ाइल नहीं बन सकी: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>टेम्पलेट नहीं बन सका: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel बन रही है...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>इम्पोर्ट नहीं हुआ: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>एक्सपोर्ट के लिए कोई ग्राहक नहीं</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>डॉक्यूमेंट्स फ़ोल्डर नहीं मिला</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset के लिए कोई इनवॉइस नहीं मिला</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>एक्सपोर्ट के लिए कोई प्रोडक्ट/आइटम नहीं</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>मेमोरी कम है</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>पंक्ति @row, कॉलम &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>तारीख़ों की अवधि चुनें</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;</source>
        <translation>शीट &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;, cell @cell: @problem</source>
        <translation>शीट &quot;@sheet&quot;, सेल @cell: @problem</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>शुरू की तारीख़</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>इस अवधि में @count इनवॉइस लाइनें हैं; एक शीट में ज़्यादा से ज़्यादा 1,048,575 आती हैं। छोटी अवधि एक्सपोर्ट करें।</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>वर्कबुक खाली बनी</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>सेल @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>अस्थायी फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>साझा टेक्स्ट @index मौजूद नहीं है</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>शीट &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>रकम सही संख्या नहीं है</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>टेक्स्ट 32,767 अक्षरों से लंबा है</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>वर्कबुक नहीं बन सकती</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>वर्कबुक लिखी नहीं जा सकती</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count ग्राहक एक्सपोर्ट किए गए</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>त्वरित कार्य</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>रोज़ के सारे काम, बस एक क्लिक पर</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>ग्राहक का बिल बनाएं</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>खड़ा पेज</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>फ़ोल्डर @folder नहीं बन सका</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count इनवॉइस PDF यहाँ बनाए गए:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder में @total में से @written फ़ाइलें</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>सक्रिय डिज़ाइन: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रंग-रूप</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>लागू किया: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>ब्रांड रंग</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>अपने इनवॉइस का डिज़ाइन, रंग और ब्रांडिंग देखें और अपने हिसाब से बदलें।</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>लोगो चुनें</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>फ़िल्टर हटाएँ</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>खोज मिटाएँ</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>कंपनी लोगो</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>तारीख़ सीमा</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>लोगो कॉपी नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>इनवॉइस PDF नहीं बन सके: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>पसंद सेव नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>इनवॉइस PDF बनाएँ</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>चुनी गई तारीख़ों के इनवॉइस की PDF फ़ाइलें बनाएँ</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>बन रहे हैं @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>आपकी PDF के हेडर और ख़ास हिस्सों के लिए।</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>प्रिंट पर लोगो लगाएँ</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>इनवॉइस टेम्पलेट</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>इनवॉइस</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>लोगो</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>चुनी गई तारीख़ों में कोई इनवॉइस नहीं मिला</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>इन तारीख़ों में कोई इनवॉइस नहीं मिला</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>कोई टेम्पलेट नहीं मिला</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDF बन गए</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>भुगतान हुआ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>देखें इस टेम्पलेट से आपके इनवॉइस कैसे दिखेंगे</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>पसंद सेव करें</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>टेम्पलेट खोजें...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>चुना गया रंग</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>चौकोर या 200x80px PNG</translation>
    </message>
    <message>
        <source>Template Preview</source>
        <translation>टेम्पलेट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Template Settings</source>
        <translation>टेम्पलेट सेटिंग</translation>
    </message>
    <message>
        <source>Text-only header</source>
        <translation>सिर्फ़ लिखा हुआ हेडर</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>डॉक्यूमेंट फ़ोल्डर का पता नहीं है</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>थर्मल</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>खोज या फ़ॉर्मेट फ़िल्टर बदलकर देखें।</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>अपना लोगो चित्र अपलोड करें</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>दस्तावेज़ों पर दिखाने के लिए अपना लोगो अपलोड करें।</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>आइटम #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>फ़ोन: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ड्राफ़्ट</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>सप्लायर को भेजा गया</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>माल मिल गया</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>भेजा गया मार्क करें</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>मिल गया मार्क करें</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>खरीद इनवॉइस में बदलें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; हटाएँ? यह वापस नहीं होगा।</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>बदला जा रहा है: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items आइटम • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>कृपया इनवॉइस नंबर डालें</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>नोट: @notes</translation>
    </message>
    <message>
        <source>Ref PO: @poNumber</source>
        <translation>संदर्भ PO: @poNumber</translation>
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
        <translation>टैक्सेबल राशि</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>सेस</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>कुल टैक्स</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>परचेज़ ऑर्डर बदलें – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>परचेज़ ऑर्डर बनाएँ</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>मात्रा: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>कुल: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>सप्लायर चुनें और आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>खरीद इनवॉइस बदलें – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>खरीद इनवॉइस दर्ज करें</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>खरीद मूल्य (GST सहित)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>मूल्य (GST सहित)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>मूल्य (GST के बिना)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>टैक्स सहित मूल्य</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>टैक्स सहित</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>टैक्स के बिना</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST के बिना</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% टैक्स</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>टैक्स: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>कुल: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>सभी ज़रूरी जानकारी भरें</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>आइटम</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>भेजा गया</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>मिल गया</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>परचेज़ ऑर्डर बनाएँ और सँभालें</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>नया PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>परचेज़ ऑर्डर खोजें...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>कोई परचेज़ ऑर्डर नहीं मिला</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>सप्लायर के इनवॉइस और खरीद का हिसाब रखें</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>खरीद दर्ज करें</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>खरीद इनवॉइस खोजें...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>कोई खरीद इनवॉइस नहीं मिला</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI में बदलें</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>परचेज़ ऑर्डर</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>सप्लायर</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>ऑर्डर का कुल</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>खरीद इनवॉइस</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>सप्लायर इनवॉइस नंबर *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>सप्लायर का इनवॉइस नंबर डालें</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>परचेज़ ऑर्डर हटाएँ</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>टैक्स: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>इनवॉइस नंबर *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>सप्लायर *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>सप्लायर खोजें और चुनें...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>मूल्य कैसे डालें:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>आइटम खोजें और चुनें...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>टैक्स %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>सप्लायर चुनें</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>सप्लायर खोजें...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>कोई सप्लायर नहीं मिला</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO अपडेट करें</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO बनाएँ</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>सप्लायर का नाम ज़रूरी है</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>कृपया तारीख चुनें</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>खरीद का डेटा लोड नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>सप्लायर सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>सप्लायर जुड़ गया</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>सप्लायर अपडेट हो गया</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>सप्लायर हटाया नहीं जा सका: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>इस सप्लायर के @cnt परचेज़ ऑर्डर हैं।</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>इस सप्लायर के @cnt खरीद इनवॉइस हैं।</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>सप्लायर हटा दिया गया</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>खर्च सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>खर्च दर्ज हो गया, पर सूची रीफ़्रेश नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>खर्च दर्ज हो गया</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>खर्च अपडेट हो गया, पर सूची रीफ़्रेश नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>खर्च अपडेट हो गया</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>खर्च हटाया नहीं जा सका: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>खर्च हटा दिया गया</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>कैटेगरी नहीं जुड़ सकी: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>कैटेगरी का नाम ज़रूरी है</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>कैटेगरी जुड़ गई, पर सूची रीफ़्रेश नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>खरीद इनवॉइस पर क्रेडिट नोट का नंबर नहीं हो सकता</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>परचेज़ ऑर्डर @poNumber सेव हो गया, पर सूची रीफ़्रेश नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>परचेज़ ऑर्डर @poNumber सेव हो गया</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO अपडेट नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>परचेज़ ऑर्डर @poNumber अपडेट हो गया</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO का स्टेटस नहीं बदल सका: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO हटाया नहीं जा सका: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>इस परचेज़ ऑर्डर के @cnt खरीद इनवॉइस हैं।</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>परचेज़ ऑर्डर हटा दिया गया</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>खरीद इनवॉइस सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>खरीद इनवॉइस @piNumber सेव हो गया, पर सूची रीफ़्रेश नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>खरीद इनवॉइस @piNumber सेव हो गया। स्टॉक अपडेट हुआ।</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>खरीद इनवॉइस अपडेट नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>खरीद इनवॉइस @piNumber अपडेट हो गया। स्टॉक ठीक किया गया।</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>यह परचेज़ ऑर्डर पहले ही बदला जा चुका है</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>यह रिकॉर्ड अब मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>सैलरी स्लिप: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>कर्मचारी बदलें</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>कर्मचारी जोड़ें</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>कर्मचारी कोड *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>नाम *</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>पद</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>विभाग</translation>
    </message>
    <message>
        <source>Monthly Salary *</source>
        <translation>मासिक वेतन *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>जॉइनिंग की तारीख</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>बैंक का नाम</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>खाता नंबर</translation>
    </message>
    <message>
        <source>IFSC Code</source>
        <translation>IFSC कोड</translation>
    </message>
    <message>
        <source>Active Employee</source>
        <translation>सक्रिय कर्मचारी</translation>
    </message>
    <message>
        <source>Add Salary</source>
        <translation>वेतन जोड़ें</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>वेतन रिकॉर्ड बदलें</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>वेतन रिकॉर्ड जोड़ें</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>कर्मचारी *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>कर्मचारी चुनें</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>वेतन का महीना (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>भुगतान की तारीख</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>मूल वेतन *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>भत्ते</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>कटौती</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>भुगतान रेफरेंस</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>सैलरी स्लिप PDF देखें</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>कर्मचारी हटाएं</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>@employee को हटाएं?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>वेतन रिकॉर्ड हटाएं</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>@formattedSalaryMonth का वेतन रिकॉर्ड हटाएं?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>कर्मचारी, वेतन रिकॉर्ड और सैलरी स्लिप PDF संभालें</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>कर्मचारी</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>वेतन</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>कर्मचारी</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>मासिक वेतन खर्च</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>इस महीने दिया गया</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>वेतन रिकॉर्ड</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>वेतन का डेटा लोड नहीं हो सका</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>कर्मचारी खोजें...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>कोई कर्मचारी नहीं मिला</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>वेतन रिकॉर्ड खोजें...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>कोई वेतन रिकॉर्ड नहीं मिला</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Unknown Employee</source>
        <translation>अज्ञात कर्मचारी</translation>
    </message>
    <message>
        <source>Failed to load payroll data: @e</source>
        <translation>वेतन का डेटा लोड नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>कर्मचारी कोड, नाम और वेतन ज़रूरी हैं</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>कर्मचारी, वेतन का महीना और वेतन राशि ज़रूरी हैं</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>कर्मचारी नहीं जुड़ सका: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>कर्मचारी जोड़ दिया गया</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>यह कर्मचारी अब मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>कर्मचारी अपडेट नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>कर्मचारी अपडेट हो गया</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>इस कर्मचारी के @count वेतन रिकॉर्ड हैं।</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>कर्मचारी नहीं हटाया जा सका: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>कर्मचारी हटा दिया गया</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>यह वेतन रिकॉर्ड अब मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>वेतन रिकॉर्ड सेव नहीं हो सका। देखें कि इस महीने का रिकॉर्ड पहले से तो नहीं है।</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>वेतन रिकॉर्ड सेव नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>वेतन रिकॉर्ड जोड़ दिया गया</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>वेतन रिकॉर्ड अपडेट हो गया</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>वेतन रिकॉर्ड नहीं हटाया जा सका: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>वेतन रिकॉर्ड हटा दिया गया</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>कर्मचारी का रिकॉर्ड नहीं मिला</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>पहले एक कर्मचारी जोड़ें</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>शुद्ध वेतन: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>नकद</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>बैंक</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>कार्ड</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>चेक</translation>
    </message>
    <message>
        <source>Failed to share PDF: @e</source>
        <translation>PDF शेयर नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>लाइन @line: टेक्स्ट सही UTF-8 में नहीं है</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>यह फ़ाइल टाइप नहीं चलता: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>लाइन @line, कॉलम @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>गलत ब्रिज फ़ाइल: सबसे ऊपर एक ऑब्जेक्ट होना चाहिए।</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>लाइन @line: कोटेशन वाला सेल बंद नहीं हुआ</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>सभी स्टेटस</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted नए, @updated अपडेट, @duplicates डुप्लिकेट, @skipped छोड़े</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>आइटम &quot;@name&quot; को हाथ से मैप करें</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>आइटम को हाथ से मैप करें</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>आइटम का नाम ज़रूरी है</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>मात्रा 0 से ज़्यादा होनी चाहिए</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>यूनिट कीमत माइनस में नहीं हो सकती</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>इसका इनवॉइस पहले ही बन चुका है</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>इनवॉइस बने ऑर्डर कतार में रहते हैं, ताकि दोबारा इम्पोर्ट होने पर डुप्लिकेट पकड़ा जाए</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>पहले ग्राहक मैप करें</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>पहले सभी आइटम मैप करें</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>मैप किया आइटम कैटलॉग में नहीं है</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>यह इम्पोर्ट किया ऑर्डर अब मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>स्टॉक: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created इनवॉइस बने</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>बदलने के लिए कोई तैयार ऑर्डर नहीं</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales के ऑर्डर अपने ग्राहकों और आइटम से मिलाएँ, फिर इनवॉइस बनाएँ।</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रिफ़्रेश</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>फ़ाइल इम्पोर्ट करें</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>तैयार ऑर्डर के इनवॉइस बनाएँ</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>ऑर्डर या ग्राहक खोजें</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; को इस इम्पोर्ट किए ऑर्डर से हटाएँ।</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; को जाँच की कतार से हटाएँ। zub_sales का असली ऑर्डर नहीं बदलेगा।</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>सेल्स ऑर्डर इम्पोर्ट करें</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>ऑर्डर फ़ाइलें (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>इम्पोर्ट किया ऑर्डर हटाएँ?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>आइटम हटाएँ?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>इम्पोर्ट किया आइटम बदलें</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>इम्पोर्ट किया आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB आइटम से मैप करें</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>इम्पोर्ट किए आइटम का नाम</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>यूनिट कीमत</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>आइटम से मैप करें</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>आइटम बदलें</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>ऑर्डर की तारीख: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>ग्राहक:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>मैप करने के लिए ग्राहक चुनें</translation>
    </message>
    <message>
        <source>Subtotal: @money</source>
        <translation>सबटोटल: @money</translation>
    </message>
    <message>
        <source>GST: @money</source>
        <translation>GST: @money</translation>
    </message>
    <message>
        <source>Source Total: @money</source>
        <translation>सोर्स कुल: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>फ़ाइल: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>फिर से जाँचें</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>इनवॉइस बनाएँ</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>इनवॉइस खोलें</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>वापस लाएँ</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>अनदेखा करें</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>अभी कोई इम्पोर्ट किया सेल्स ऑर्डर नहीं</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales से निकाली JSON, Excel या CSV फ़ाइल लाने के लिए फ़ाइल इम्पोर्ट करें दबाएँ।</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>आइटम का नाम नहीं है</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— मैप नहीं —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>मैपिंग सेव नहीं हो सकी: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>इम्पोर्ट किए ऑर्डर लोड नहीं हो सके: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>ऑर्डर अपडेट नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>ऑर्डर हटाया नहीं जा सका: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>फ़ाइल में कोई ऑर्डर नहीं मिला।</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>ऑर्डर नंबर न होने से ऑर्डर छोड़ा गया</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>जाँच बाकी</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>इनवॉइस बना</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>अनदेखा</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>डुप्लिकेट</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/यूनिट</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices इनवॉइस यहाँ एक्सपोर्ट हुए:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items लाइन आइटम@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel विवरण</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>जिस बिल में GST लगा है वह बिल ऑफ़ सप्लाई नहीं हो सकता</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>पावती तारीख (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>पावती नंबर</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>सभी ग्राहक</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>रकम</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>लागू</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>बढ़ते क्रम में</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>बाकी रकम: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>बिल पाने वाला</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>क्रेडिट नोट</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" रद्द करें? यह रिकॉर्ड में रहेगा पर रद्द लिखा जाएगा।</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>इनवॉइस रद्द करें</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>सेस: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>चालान</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>ग्राहक चुनें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>तारीख फ़िल्टर हटाएँ</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency वसूलें</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>अनुपालन विवरण</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>दाम लाने के लिए एक बार इंटरनेट से जुड़ें</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" को बिक्री इनवॉइस बनाएँ?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>इस @typeLabel को बिक्री इनवॉइस बनाएँ?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>इनवॉइस बनाएँ</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>बिक्री इनवॉइस बनाएँ</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>क्रेडिट नोट बनाएँ</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>डेबिट नोट बनाएँ</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>डिलीवरी चालान बनाएँ</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>दस्तावेज़ बनाएँ</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>एस्टिमेट बनाएँ</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>नया बनाएँ</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>प्रोफ़ॉर्मा इनवॉइस बनाएँ</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>जमा</translation>
    </message>
    <message>
        <source>Credit: ₹@credit</source>
        <translation>जमा: ₹@credit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>नाम: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" हटाएँ? स्टॉक वापस आएगा और भुगतान हट जाएँगे। यह वापस नहीं होगा।</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" हटाएँ? यह वापस नहीं होगा।</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel हटाएँ</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>इनवॉइस हटाएँ</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>घटते क्रम में</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>कहाँ से भेजा</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>दूरी (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>ड्राफ़्ट #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>बाकी </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>आखिरी तारीख</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>ई-इनवॉइस</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>ई-इनवॉइस स्थिति</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>ई-वे</translation>
    </message>
    <message>
        <source>E-way Bill</source>
        <translation>ई-वे बिल</translation>
    </message>
    <message>
        <source>E-way Bill No</source>
        <translation>ई-वे बिल नंबर</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>इनवॉइस एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel फ़ाइल नहीं बन सकी</translation>
    </message>
    <message>
        <source>From</source>
        <translation>से</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>GST Compliance</source>
        <translation>GST अनुपालन</translation>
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
        <translation>माल डिलीवरी का कागज़</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>इनवॉइस देखें</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>इनवॉइस कुल</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>इनवॉइस के आइटम</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>आइटम विवरण</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>चालू रखें</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>आइटम</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>इनवॉइस, प्रोफ़ॉर्मा और डिलीवरी चालान एक ही जगह</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>अपने @title संभालें</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>भुगतान हुआ लिखें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>New</source>
        <translation>नया</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>नया @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>कोई @title नहीं मिला</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>आखिरी तारीख तय नहीं</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset के लिए कोई इनवॉइस नहीं</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>अभी कोई इनवॉइस नहीं बना</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>फ़िल्टर से कोई इनवॉइस नहीं मिला</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" के लिए कुछ नहीं मिला</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>कोई लेन-देन नहीं मिला</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>नहीं लगा (GSTIN नहीं)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>तय नहीं</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>ऑर्डर</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>मूल इनवॉइस</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>बकाया</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>चुकाई रकम</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>आंशिक</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>भुगतान की रकम शून्य से ज़्यादा होनी चाहिए</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>भुगतान सिर्फ़ चालू इनवॉइस और डेबिट नोट पर दर्ज होते हैं</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>सही नंबर डालें</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>तारीख YYYY-MM-DD में डालें</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>बिक्री का शुरुआती बिल</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>प्रिंट / PDF डाउनलोड</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>प्रोफ़ॉर्मा</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>प्रोफ़ॉर्मा इनवॉइस</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>प्रोफ़ॉर्मा इनवॉइस</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>मात्रा: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>मात्रा: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel का कारण</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>संदर्भ</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>रजिस्ट्रेशन</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>रजिस्ट्रेशन का प्रकार</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>रिवर्स चार्ज (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>अपने बनाए सभी इनवॉइस देखें और संभालें</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>बिक्री के दस्तावेज़</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>बिक्री इनवॉइस</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>बिक्री रकम</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value सेव करें</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>इनवॉइस नंबर या ग्राहक से खोजें...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>नंबर या ग्राहक से खोजें...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>सामान/सेवा चुनें</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>ग्राहक को भेजें</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>आखिरी तारीख तय करें</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>कहाँ भेजना है</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>साइन किया QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field से क्रम</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>क्रम: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>सामान्य टैक्स इनवॉइस</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>उप-योग</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>सारांश</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>सप्लाई</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>सप्लाई का कारण</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>टैक्स योग्य: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>भुगतान इस ग्राहक के इनवॉइस में जोड़ा गया</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>भुगतान पढ़े नहीं जा सके: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>यह दस्तावेज़ पहले ही रद्द है</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>को: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>कुल </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>कुल रकम</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>कुल बिल</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>कुल आइटम</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>कुल मिला</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>कुल ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>कुल: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>कुल: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>सभी इनवॉइस और भुगतान पर नज़र रखें</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>ढुलाई का तरीका</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>ट्रांसपोर्टर GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>ट्रांसपोर्टर का नाम</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>कब तक मान्य: @toIso8601String</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>गाड़ी</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>गाड़ी नंबर</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF देखें</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• नया बिक्री इनवॉइस बनेगा</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• नया बिक्री इनवॉइस बनेगा</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• मूल @typeLabel बदला हुआ लिखा जाएगा</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• स्टॉक घटेगा</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• सभी आइटम का स्टॉक घटेगा</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• यह @typeLabel बदला हुआ लिखा जाएगा</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>नए 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>नए 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>शुरू करने के लिए पहला ग्राहक जोड़ें</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>मिली रकम</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>बाकी रकम</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>ग्राहक विवरण</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" हटाएँ? यह वापस नहीं होगा।</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>ग्राहक हटाएँ</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>इनवॉइस का इतिहास</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>ग्राहकों के संपर्क और बिल विवरण संभालें</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>अभी कोई ग्राहक नहीं</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>अभी कोई इनवॉइस नहीं</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>कोई भुगतान दर्ज नहीं</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>भुगतान का इतिहास</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>भुगतान का तरीका</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>ग्राहक का भुगतान दर्ज करें</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>भुगतान दर्ज करें</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>संदर्भ / नोट (ज़रूरी नहीं)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>नाम, GSTIN, फ़ोन या ईमेल से खोजें...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>भुगतान पहले सबसे पुराने बाकी इनवॉइस में लगेगा।</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>कुल बिल</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>कुल चुकाया</translation>
    </message>
    <message>
        <source> items</source>
        <translation> आइटम</translation>
    </message>
    <message>
        <source> left</source>
        <translation> बचे</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value और</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value और आइटम</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value और बाकी</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1 आइटम का स्टॉक कम है</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count पार्टी</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices बिल की तारीख निकल गई</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items आइटम पर ध्यान दें</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@low आइटम का स्टॉक कम है</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low कम बचे</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock स्टॉक खत्म</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency लागत</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid बिल@value बाकी</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid बाकी · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>स्टॉक जोड़ें</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>सप्लायर जोड़ें</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>स्टॉक जोड़ें</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>अलर्ट और सूचनाएं</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>अब तक</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>सभी बिल चुकता</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>सभी सप्लायर</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B बिल</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C कुल</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>कैटलॉग आइटम</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>वसूली</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>शुरू करने के लिए पहला बिल बनाएं</translation>
    </message>
    <message>
        <source>Credit Note Adjustment</source>
        <translation>क्रेडिट नोट समायोजन</translation>
    </message>
    <message>
        <source>Credit Notes Count</source>
        <translation>क्रेडिट नोट संख्या</translation>
    </message>
    <message>
        <source>Current inventory position across your catalogue</source>
        <translation>आपके कैटलॉग में अभी का स्टॉक</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>सब कुछ चुकता है</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>खर्च अनुपात</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>ऑडिट लॉग लोड नहीं हुए: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>आपके कारोबार का हिसाब-किताब</translation>
    </message>
    <message>
        <source>GSTR-1</source>
        <translation>GSTR-1</translation>
    </message>
    <message>
        <source>GSTR-1 Summary</source>
        <translation>GSTR-1 सारांश</translation>
    </message>
    <message>
        <source>GSTR-1, GSTR-3B &amp; Annual Returns</source>
        <translation>GSTR-1, GSTR-3B और सालाना रिटर्न</translation>
    </message>
    <message>
        <source>GSTR-3B</source>
        <translation>GSTR-3B</translation>
    </message>
    <message>
        <source>GSTR-3B Summary</source>
        <translation>GSTR-3B सारांश</translation>
    </message>
    <message>
        <source>GSTR-9 (Annual)</source>
        <translation>GSTR-9 (सालाना)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 सालाना रिटर्न (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>सकल मार्जिन</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>सकल लाभ</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>ठीक</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>नमस्ते, @name 👋</translation>
    </message>
    <message>
        <source>ITC CGST</source>
        <translation>ITC CGST</translation>
    </message>
    <message>
        <source>ITC Cess</source>
        <translation>ITC सेस</translation>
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
        <translation>आइटम</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>कैटलॉग में</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>इनपुट टैक्स क्रेडिट</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>आइटम स्टॉक विवरण</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>पिछले 7 दिन की रोज़ की बिक्री</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>घटाएं: माल की लागत (खरीद)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>घटाएं: चालू खर्चे</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>कम स्टॉक</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>कम स्टॉक</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>वसूली बाकी</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>महीना</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>शुद्ध मार्जिन</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>शुद्ध लाभ / (हानि)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>देय शुद्ध टैक्स</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>नई पार्टी</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>नया सप्लायर</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>कोई ऑडिट लॉग नहीं मिला</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>कैटलॉग में अभी कोई आइटम नहीं</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>कोई डेटा नहीं</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>कुछ बाकी नहीं</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>स्टॉक खत्म</translation>
    </message>
    <message>
        <source>Output CGST</source>
        <translation>आउटपुट CGST</translation>
    </message>
    <message>
        <source>Output Cess</source>
        <translation>आउटपुट सेस</translation>
    </message>
    <message>
        <source>Output IGST</source>
        <translation>आउटपुट IGST</translation>
    </message>
    <message>
        <source>Output SGST</source>
        <translation>आउटपुट SGST</translation>
    </message>
    <message>
        <source>Outward Taxable</source>
        <translation>बिक्री पर कर योग्य</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>तारीख निकल गई</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>लाभ-हानि का ब्योरा</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>लाभ-हानि विवरण</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>लाभ-हानि</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>रीऑर्डर</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>हाल के बिल</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>आया हुआ स्टॉक दर्ज करें</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>आय</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>स्टॉक</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>बिक्री का हाल</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>बिक्री से आय</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>महीना चुनें</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items में से @visible दिख रहे हैं</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>स्टॉक इतिहास</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>स्टॉक की स्थिति</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>स्टॉक मूल्य</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>सिस्टम गतिविधि और बदलाव का इतिहास</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>इस महीने</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>वसूली बाकी</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>टैक्स दर अनुसार ब्योरा</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>कर योग्य: ₹@value | टैक्स: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>वसूली बाकी</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>कुल ITC क्लेम</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>कुल बिल</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>कुल आय</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>कुल वसूला टैक्स</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>कुल भरा टैक्स</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>कुल कर योग्य मूल्य</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>कुल टर्नओवर</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>कुल सक्रिय</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>रुझान</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>स्टॉक में यूनिट</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>यूज़र #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>सब देखें</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>सब देखें</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>कैटलॉग देखें</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>हफ्ता</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>फिर से स्वागत है, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>एक नज़र में आपका कारोबार</translation>
    </message>
    <message>
        <source>there</source>
        <translation>दोस्त</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - स्टॉक</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>इस नाम की कैटेगरी पहले से है</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>इसी नाम और फ़ोन का सप्लायर पहले से है।</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>खर्च जोड़ें</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>स्टॉक IN जोड़ें</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>अपनी सूची में सामान या सेवाएँ जोड़ें</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>रकम *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; नाम का आइटम पहले से है।</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>बैंक</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>बैंक विवरण</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>मूल दाम / यूनिट</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>मूल लागत</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>शाखा का नाम</translation>
    </message>
    <message>
        <source>CESS %</source>
        <translation>CESS %</translation>
    </message>
    <message>
        <source>CESS Rate (%)</source>
        <translation>CESS दर (%)</translation>
    </message>
    <message>
        <source>CESS rate</source>
        <translation>CESS दर</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>कार्ड</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>कैटेगरी</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>कैटेगरी</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पक्का करें</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>टैक्स सहित लागत</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>मौजूदा स्टॉक</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>सप्लायर हटाएँ</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; हटाएँ? यह वापस नहीं होगा।</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>सप्लायर &quot;@name&quot; हटाएँ? यह वापस नहीं होगा।</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>विवरण *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>विवरण और रकम ज़रूरी हैं</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>खर्च बदलें</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>आइटम बदलें</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>सप्लायर बदलें</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>गड़बड़ी: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST के बिना (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>खर्च की कैटेगरी</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST रकम</translation>
    </message>
    <message>
        <source>GST Rate</source>
        <translation>GST दर</translation>
    </message>
    <message>
        <source>GST Rate (%)</source>
        <translation>GST दर (%)</translation>
    </message>
    <message>
        <source>GST rate</source>
        <translation>GST दर</translation>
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
        <translation>HSN/SAC कोड</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value</source>
        <translation>HSN: @hsnSacCode • ₹ @sellingPrice • @gstRate% GST@value</translation>
    </message>
    <message>
        <source>ITEM NAME</source>
        <translation>आइटम का नाम</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST सहित (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>स्टॉक</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>स्टॉक का इतिहास</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>इनवॉइस से बिका</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>इनवॉइस नं.</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>दूसरे आइटम वाले इनवॉइस यहाँ नहीं दिखते।</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>इस आइटम वाले इनवॉइस</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>आइटम सूची</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>आइटम के इनवॉइस</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>आइटम का नाम</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>आइटम का नाम</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>आइटम कुल</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>आइटम का मूल्य</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>सामान, सेवाएँ और टैक्स दरें संभालें</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>अपने सप्लायर और विक्रेता संभालें</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>नई कैटेगरी का नाम</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>कोई खर्च नहीं मिला</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName के अभी कोई इनवॉइस नहीं</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>अभी कोई आइटम नहीं</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>कोई लेन-देन नहीं मिला</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>सिर्फ़ चुने गए आइटम की मात्रा और दाम दिखते हैं।</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>पेमेंट</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>फ़ोन: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>सामान और सेवाएँ</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>खरीद (GST बिना)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>खरीद (GST सहित)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>खरीद दाम</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>खरीद दाम</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>बिकी मात्रा</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>रेफ़: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>रेफ़रेंस / नोट</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>दोबारा ऑर्डर स्तर</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>बिक्री दाम</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>टैक्स सहित बिक्री दाम</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>नाम या HSN/SAC कोड से खोजें...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>खर्च खोजें...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>सप्लायर खोजें...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>बिक्री (GST बिना)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>बिक्री (GST सहित)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>बिक्री दाम</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>आइटम बदलते समय बिक्री दाम खाली नहीं रह सकता। दाम डालें या रद्द करें।</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>राज्य कोड</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>स्टॉक जोड़ा गया</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>सप्लायर का नाम</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>टैक्स योग्य: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>यह आइटम अब सूची में नहीं है</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>यह आइटम @count खरीद लाइन में है।</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>कुल खर्च</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>कारोबार के खर्च देखें और संभालें</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>बिना कैटेगरी</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>यूनिट (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>अनजान ग्राहक</translation>
    </message>
    <message>
        <source>Manage company profile, backups and app information</source>
        <translation>कंपनी प्रोफ़ाइल, बैकअप और ऐप की जानकारी संभालें</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>कंपनी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>व्यापार का विवरण बदलें</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>कंपनी का नाम, GST, संपर्क और पता बदलें@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>ऐप</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>संस्करण की जानकारी</translation>
    </message>
    <message>
        <source>ZUB Desktop v@version</source>
        <translation>ZUB डेस्कटॉप v@version</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>नवीनतम</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>अपडेट देखें</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>देखें कि नया संस्करण आया है या नहीं</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>सेवा की शर्तें</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>सॉफ़्टवेयर के उपयोग के नियम देखें</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>डेटा प्रबंधन</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>डेटा का बैकअप लें</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>अपने पूरे डेटा की एन्क्रिप्टेड .zubbak फ़ाइल सेव करें</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>डेटा वापस लाएँ</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>पहले सेव की गई बैकअप फ़ाइल से डेटा वापस लाएँ</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>बैकअप पासवर्ड</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>अपने बैकअप को एन्क्रिप्ट करने के लिए मज़बूत पासवर्ड डालें। डेटा वापस लाने के लिए यही पासवर्ड लगेगा।</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>एन्क्रिप्टेड बैकअप सेव करें</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>एन्क्रिप्टेड बैकअप (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>एन्क्रिप्टेड बैकअप चुनें</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>रिस्टोर पासवर्ड</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>इस बैकअप को एन्क्रिप्ट करते समय डाला गया पासवर्ड डालें।</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>बैकअप की झलक</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>चेतावनी: इससे ZUB का मौजूदा डेटा इस बैकअप से बदल जाएगा।</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>रिस्टोर करें</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>पासवर्ड छिपाएँ</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>पासवर्ड दिखाएँ</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>पासवर्ड दोबारा डालें</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · आपके Google खाते में सेव हो रहा है...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · अभी Google खाते में सेव नहीं हुआ (फिर कोशिश होगी)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · आपके Google खाते में सेव है</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>दोनों पासवर्ड एक जैसे नहीं हैं</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>एन्क्रिप्टेड बैकअप यहाँ सेव हुआ: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>गड़बड़ी: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>डेटा सफलतापूर्वक वापस आ गया है।</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>बैकअप वापस आ गया, पर डेटा दोबारा लोड नहीं हो सका: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>कंपनी: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>बैकअप फ़ॉर्मेट: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>बनाया गया: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>टेबल: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>कुल पंक्तियाँ: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>भुगतान</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>बैकअप फ़ाइल पढ़ी नहीं जा सकी: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>बैकअप फ़ाइल 2 GiB से बड़ी है।</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>इस बैकअप में ऐप के नए संस्करण की टेबल हैं: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>यह बैकअप इस डेटाबेस से मेल नहीं खाता: टेबल @table में कॉलम @column नहीं है।</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>यह बैकअप खराब है: @table की पंक्ति @row ऐसे रिकॉर्ड से जुड़ी है जो मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>यह बैकअप Tarvellon के नए संस्करण से बना है। कृपया Tarvellon अपडेट करें।</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>गलत पासवर्ड या खराब बैकअप फ़ाइल।</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>डेटाबेस जुड़ा नहीं है।</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>खाता हटाना स्थायी है और इसे वापस नहीं किया जा सकता। पहले अपना डेटा एक्सपोर्ट करें — हटाने के बाद यह वापस नहीं मिलेगा।</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>क्या-क्या हटेगा</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>आपका Tarvellon खाता और उसका Google साइन-इन लिंक</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>ऑनलाइन सहेजी गई व्यापार की जानकारी (कंपनी का नाम, GSTIN, पता, फ़ोन, ईमेल)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>इस डिवाइस पर व्यापार का सारा डेटा: ग्राहक, बिल, सामान, स्टॉक, भुगतान, खर्च और सैलरी</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>क्या बचा रहेगा: वॉलेट टॉप-अप और मैसेज शुल्क के रिकॉर्ड, आपके ग्राहकों की जानकारी के बिना, जब तक भारतीय कर कानून माँगे। आपकी सहेजी बैकअप फ़ाइलें और Google Drive के बैकअप नहीं हटेंगे।</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>अपना डेटा एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>अपने सारे डेटा की एन्क्रिप्टेड बैकअप फ़ाइल (.zubbak) सहेजें। पासवर्ड सँभालकर रखें — Tarvellon में बैकअप वापस लाने के लिए इसकी ज़रूरत होगी।</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>बैकअप सहेजा गया: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>फिर से एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>बैकअप एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>अपना खाता हटाएँ</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>पक्का करने के लिए @confirmationWord लिखें। आपका खाता और इस डिवाइस का डेटा तुरंत हट जाएगा।</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>पहले अपना डेटा एक्सपोर्ट करें। बैकअप सहेजने के बाद ही खाता हटाया जा सकेगा।</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>पक्का करने के लिए @confirmationWord लिखें</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>हटाया जा रहा है...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>मेरा खाता हटाएँ</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>वॉलेट में बैलेंस कम है</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>पैसे जोड़ें</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>वॉलेट बैलेंस</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>वॉलेट रोका गया है — सहायता से संपर्क करें</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>भुगतान पेज फिर खोलें</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>भुगतान लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>वॉलेट में पैसे जोड़ें</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>राशि (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>आप देंगे</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>पेमेंट गेटवे शुल्क</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>वॉलेट में जुड़ेगा</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>आपके ब्राउज़र में Razorpay का सुरक्षित भुगतान पेज खुलेगा। किसी वेबसाइट पर साइन-इन की ज़रूरत नहीं। UPI, कार्ड या नेट बैंकिंग से भुगतान करें; बैलेंस यहाँ अपने-आप अपडेट होगा।</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>भुगतान पर जाएँ</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>वॉलेट लेन-देन</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>मैसेज इतिहास</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>अभी कोई वॉलेट लेन-देन नहीं।
शुरू करने के लिए पैसे जोड़ें।</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>अभी कोई मैसेज नहीं भेजा गया।
कोई बिल खोलें और भेजें बटन दबाएँ।</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp बिल और रिमाइंडर मैसेज के लिए प्रीपेड बैलेंस</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>सर्वर से संपर्क नहीं हो सका। अपना इंटरनेट कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>पहले सेटिंग्स में Google खाता जोड़ें।</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>वॉलेट सेवा से संपर्क नहीं हो सका। इंटरनेट कनेक्शन जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>पहले Google से साइन इन करें।</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>वॉलेट सेवा से गलत ऑर्डर मिला। फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>यह बिल रद्द है।</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>ग्राहक का फ़ोन नंबर नहीं है</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>ग्राहक का फ़ोन नंबर सही नहीं है</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>भेजने से पहले बिल सहेजें।</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>यह मैसेज अभी भेजा जा रहा है। दोबारा भेजने से पहले एक मिनट बाद वॉलेट और मैसेज देखें।</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>मैसेज नहीं भेजा जा सका।</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>यह फ़ोन नंबर WhatsApp पर नहीं है।</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>अभी बहुत ज़्यादा मैसेज जा रहे हैं। एक मिनट बाद फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>अभी WhatsApp से भेजना उपलब्ध नहीं है। बाद में कोशिश करें या सहायता से संपर्क करें।</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>ऑटो रिमाइंडर: @sent भेजे, @already आज पहले ही भेजे जा चुके</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, रुका — वॉलेट बैलेंस कम है</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count नहीं गए</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — रुका: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>ऑटो बैकअप</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>ड्राइव</translation>
    </message>
    <message>
        <source>session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>database</source>
        <translation>डेटाबेस</translation>
    </message>
    <message>
        <source>google link</source>
        <translation>Google लिंक</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>पसंद की सेटिंग्स</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>वॉलेट कैश</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>बिलिंग</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>खरीद</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>सैलरी</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>अभी उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>सेटिंग्स में चालू करें</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>वॉलेट बैलेंस कम है</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>भेजा जा रहा है...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>इस मैसेज के लिए @formatPaise चाहिए, पर आपके वॉलेट में @formatPaise2 है। आगे बढ़ने के लिए कम से कम @formatPaise3 जोड़ें।</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>कृपया फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name को भुगतान रिमाइंडर भेजा गया (@price लगे)।</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name को बिल की जानकारी भेजी गई (@price लगे)।</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>इस बिल का रिमाइंडर आज जा चुका है। कल फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>राशि आपके वॉलेट में लौटा दी गई।</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>भुगतान रिमाइंडर भेजें</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>एक बार में अधिकतम @formatPaise जोड़ सकते हैं।</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>कम से कम @formatPaise डालें।</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>वॉलेट स्क्रीन पर &quot;भुगतान लिंक कॉपी करें&quot; दबाएँ और लिंक किसी भी ब्राउज़र में खोलें।</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>आपके वॉलेट में Rs. @value जोड़े गए।</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;भुगतान लिंक कॉपी करें&quot; दबाएँ और लिंक किसी भी ब्राउज़र में खोलें।</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise भुगतान करने के लिए इसे किसी भी ब्राउज़र में पेस्ट करें।</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / मैसेज</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>भुगतान तैयार हो रहा है...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>ब्राउज़र में भुगतान का इंतज़ार...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>न्यूनतम @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>पैसे जोड़े गए (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>मैसेज भेजा@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>रिफ़ंड — मैसेज नहीं गया</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>सहायता टीम ने ठीक किया</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>बैलेंस @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon के इस संस्करण में अभी बैकअप नहीं सहेजा जा सकता।</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>आपका मैसेज वॉलेट और उसमें बचा बैलेंस</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>आपका मैसेज वॉलेट — @formatPaise का बैलेंस चला जाएगा। इसमें मदद चाहिए तो हटाने से पहले @email पर ईमेल करें।</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>आपका मैसेज वॉलेट</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>सर्वर से संपर्क नहीं हो सका। इंटरनेट कनेक्शन जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>आपका ऑनलाइन खाता हट गया, पर इस कंप्यूटर से सब कुछ नहीं हट सका: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>आपका खाता और इस डिवाइस का डेटा हटा दिया गया है।</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>स्टॉक में: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl" से कोई आइटम नहीं मिला</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>मौजूदा स्टॉक @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>खरीद दाम / यूनिट</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>टैक्सेबल राशि</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST रकम</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>बाद में स्टॉक</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>सप्लायर इम्पोर्ट नहीं हुए: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>आइटम इम्पोर्ट नहीं हुए: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count सप्लायर इम्पोर्ट किए गए</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>अभी कोई स्टॉक आइटम नहीं</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>पहले अपने कैटलॉग में प्रोडक्ट जोड़ें, फिर यहाँ उसका स्टॉक दर्ज करें।</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>कौन सा आइटम आया है?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>आइटम का नाम या HSN खोजें</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>आई हुई मात्रा</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>स्टॉक में जोड़ें</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>कृपया रुकें</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>इम्पोर्ट / टेम्पलेट</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>टेम्पलेट डाउनलोड करें</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel से इम्पोर्ट करें</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>एक्सपोर्ट / Excel खोलें</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel वर्कबुक (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>रिमाइंडर भेजें</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>रिमाइंडर भेजने के लिए इंटरनेट से जुड़ें।</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>पहले सेटिंग्स में WhatsApp मैसेज चालू करें।</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>भुगतान रिमाइंडर भेजें?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>@count बकाया बिलों को इस पर रिमाइंडर जाएगा: @channels.

अधिकतम खर्च: वॉलेट से ₹@cost (आज पहले ही रिमाइंडर पा चुके बिल मुफ़्त में छोड़ दिए जाते हैं)।</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>रिमाइंडर भेजे जा रहे हैं...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total में से @done मैसेज हो गए</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent भेजे, @already आज पहले ही भेजे जा चुके</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count अभी भेजे जा रहे हैं</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count का फ़ोन नंबर सही नहीं</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — रुका: वॉलेट बैलेंस कम है</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>रिमाइंडर रुके: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 पार्टी</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 आइटम</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count आइटम</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>साल चुनें</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>कस्टमाइज़ करें</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>इनवॉइस सूची कस्टमाइज़ करें</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>छोटी पंक्तियाँ</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>एक स्क्रीन पर लगभग 5–8 इनवॉइस दिखें</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>टैक्स विवरण दिखाएँ</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>टैक्सेबल मूल्य और GST राशि</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>भुगतान विवरण दिखाएँ</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>भुगतान राशि और बकाया</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive तैयार</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive जुड़ा है</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive जुड़ा नहीं है</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>अपने-आप एन्क्रिप्टेड बैकअप के लिए Google Drive जोड़ें</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  पिछला: @last  अगला: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>पुराने बैकअप Google Drive से हटाए नहीं जा सके।</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB खुला रहने पर @autoBackupFrequency चलता है</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>अपने-आप बैकअप @autoBackupFrequency होता है</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>ऑनलाइन बैकअप और WhatsApp मैसेज के लिए अपना Google खाता जोड़ें</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email से जुड़ा है — बदलने के लिए टैप करें</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency एन्क्रिप्टेड बैकअप तैयार है।</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>अपने-आप बैकअप के लिए बैकअप पासवर्ड सेट करें।</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google खाते की जानकारी इस डिवाइस से हटा दी गई।</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>एन्क्रिप्टेड बैकअप Google Drive पर अपलोड हो गया।</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>Google Drive बैकअप पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>आपके Google Drive में कोई बैकअप फ़ाइल नहीं मिली।</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>बैकअप @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type बैकअप - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>ऐप चलने पर ZUB @frequencyLabel Google Drive पर बैकअप लेगा।</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>अपने-आप Google Drive बैकअप बंद हैं।</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>अपने-आप Google Drive बैकअप अब @frequency होगा।</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>आगे के Google Drive बैकअप नए पासवर्ड से बनेंगे।</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>रोज़ाना</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>सेट नहीं है</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive बैकअप अपलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>रोज़ाना Google Drive बैकअप चल रहा है...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>साप्ताहिक Google Drive बैकअप चल रहा है...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>मासिक Google Drive बैकअप चल रहा है...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>रोज़ाना Google Drive बैकअप पूरा हुआ।</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>साप्ताहिक Google Drive बैकअप पूरा हुआ।</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>मासिक Google Drive बैकअप पूरा हुआ।</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive बैकअप पूरा हुआ।</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>रोज़ाना Google Drive बैकअप नहीं हो सका।</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>साप्ताहिक Google Drive बैकअप नहीं हो सका।</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>मासिक Google Drive बैकअप नहीं हो सका।</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive बैकअप नहीं हो सका।</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive बैकअप</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>ऑटो बैकअप</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>बैकअप कितनी बार</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>बैकअप कितनी बार</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google खाता हटाएँ</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google खाता जोड़ें</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>सेव की गई Drive जानकारी इस डिवाइस से हटाएँ</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>छिपे ऐप बैकअप के लिए Google Drive में साइन इन करें</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>अभी बैकअप लें</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>एन्क्रिप्टेड बैकअप सीधे Google Drive पर अपलोड करें</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive से रीस्टोर करें</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>छिपा Drive बैकअप डाउनलोड करके रीस्टोर करें</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>बैकअप पासवर्ड बदलें</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>आगे के Drive बैकअप के लिए नया पासवर्ड रखें</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>रीस्टोर के लिए बैकअप चुनें</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google खाता</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>इससे सेव की गई Google जानकारी और Drive बैकअप पासवर्ड इस डिवाइस से हट जाएँगे। Google Drive में रखे बैकअप नहीं हटेंगे।</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google खाता बदलें?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>इससे यह डिवाइस जुड़े Google खाते से साइन आउट हो जाएगा। मैसेज वॉलेट Google खाते का होता है, इसलिए दूसरा खाता जोड़ने पर उसी खाते का वॉलेट आएगा। इस डिवाइस का ZUB डेटा नहीं बदलेगा।</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>खाता बदलें</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive बैकअप पासवर्ड सेट करें</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive बैकअप पासवर्ड बदलें</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive बैकअप के लिए एक पासवर्ड रखें। इसे संभालकर रखें, बैकअप रीस्टोर करने में यही लगेगा।</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>नए Google Drive बैकअप इसी पासवर्ड से बनेंगे। पुराने बैकअप के लिए वही पासवर्ड लगेगा जिससे वे बने थे।</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>मैसेजिंग सेवाएँ</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>आपके वॉलेट से जुड़ रहे हैं... (एक बार इंटरनेट चाहिए)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>आपके वॉलेट का बैलेंस लोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>बैलेंस: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>सर्वर से ताज़ा नहीं हो सका। @date को सहेजी जानकारी दिखा रहे हैं।</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel मैसेज</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>इनवॉइस की जानकारी और बकाया अलर्ट भेजें — हर मैसेज @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>उपलब्धता जाँची नहीं जा सकी — ऊपर फिर से कोशिश करें दबाएँ</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>जल्द आ रहा है — यह सेवा अभी उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>आपके वॉलेट का बैलेंस ₹0 है। मैसेज भेजने के लिए वॉलेट में कम से कम @minLabel डालें। सेवा चालू रहेगी, पर मैसेज तभी जाएँगे जब वॉलेट में पूरा बैलेंस होगा।</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel डालें</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>अपना इंटरनेट कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>वॉलेट खोलें</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>रोज़ाना अपने-आप बकाया अलर्ट</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>ऐप चालू रहते हुए, बकाया वाले ग्राहकों को रोज़ एक WhatsApp रिमाइंडर जाता है। हर मैसेज का पैसा वॉलेट से कटता है।</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CA को भेजें</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>भेज रहे हैं…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>आपके CA को भेज दिया</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA का ईमेल पता</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>अपने CA का ईमेल पता लिखें।</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>इनवॉइस फ़ाइल नहीं बन सकी।</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Drive में साइन इन ज़रूरी है। एक ब्राउज़र विंडो खुली होगी — साइन इन पूरा करके फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Drive पर अपलोड नहीं हो सका। अपना इंटरनेट कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count इनवॉइस · सभी उपलब्ध इनवॉइस</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count इनवॉइस · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount इनवॉइस आपके Google Drive में &quot;@fileName&quot; में भेजे गए और @caEmail के साथ शेयर किए गए। उन्हें लिंक ईमेल कर दिया गया है।</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>पूरा इनवॉइस सारांश और GST आइटम विवरण आपके अपने Google Drive में एक Excel फ़ाइल में जाता है और सिर्फ़ आपके CA से निजी रूप से शेयर होता है — पहुँच सिर्फ़ उन्हीं को मिलती है, और Google उन्हें लिंक ईमेल करता है।</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>अपना डेटा एक्सपोर्ट करें, फिर अपना खाता और इस डिवाइस का डेटा हमेशा के लिए हटाएँ</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count ग्राहक इम्पोर्ट किए गए</translation>
    </message>
</context>
</TS>
