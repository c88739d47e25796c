<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  व्यवसाय झाला सोपा</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>वॉलेट आणि मेसेज</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करा</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>नेव्हिगेशन</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>साइडबार उघडा</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>साइडबार लहान करा</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>मागे</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>नेव्हिगेशन मेनू उघडा</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>साइन आउट करायचे?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>हे या डिव्हाइसला तुमच्या Google खात्यातून साइन आउट करेल. तुमचा व्यवसायाचा डेटा याच डिव्हाइसवर राहील.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>आणखी पर्याय</translation>
    </message>
    <message>
        <source>More</source>
        <translation>आणखी</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>विक्री</translation>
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
        <translation>प्रो-फॉर्मा इनव्हॉइस</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>डिलिव्हरी चलन</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>विक्री इनव्हॉइस</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>इम्पोर्ट केलेल्या सेल्स ऑर्डर</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>इनव्हॉइस PDF</translation>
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
        <translation>प्रॉडक्ट</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>पुरवठादार</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>खरेदी ऑर्डर</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>खरेदी इनव्हॉइस</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>खर्च</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>पगार</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>नफा आणि तोटा</translation>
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
        <translation>सेटिंग्ज</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>टेम्पलेट</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>वाढत्या व्यवसायांसाठी बनवलेले</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>तुमचा व्यवसाय चालवण्याचा
सोपा मार्ग.</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>विक्री, स्टॉक, पेमेंट आणि रिपोर्ट एकाच ठिकाणी — म्हणजे तुम्ही ग्राहकांकडे लक्ष देऊ शकता.</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>स्टॉक</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>रोख प्रवाह</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>तुमचे वर्कस्पेस उघडत आहे</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुन्हा प्रयत्न करा</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>तुमचा व्यवसायाचा डेटा याच डिव्हाइसवर राहतो.</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>व्यवसाय प्रोफाइल</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>स्वागत आहे! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>तुमचा व्यवसाय</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>फक्त दोन सोप्या पायऱ्या, मग तुम्ही पहिले इनव्हॉइस बनवू शकता.</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>ही माहिती तुमच्या प्रत्येक इनव्हॉइसवर छापली जाईल.</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>व्यवसायाची माहिती</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>नाव, GSTIN, पत्ता</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>पेमेंटची माहिती</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI आणि बँक · ऐच्छिक</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>याच कॉम्प्युटरवर सेव्ह केले आहे. तुम्ही सेटिंग्जमध्ये कधीही बदलू शकता.</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>पायरी @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>तुमच्या व्यवसायाबद्दल सांगा</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>ग्राहक तुम्हाला पैसे कसे देतात?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>हे तुमच्या इनव्हॉइसच्या वर दिसेल.</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>ऐच्छिक. इनव्हॉइसवर छापले जाते म्हणजे ग्राहक सहज पैसे देऊ शकतील. नंतर भरायचे असल्यास रिकामे ठेवा.</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>व्यवसायाचे नाव</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>उदा. शर्मा ट्रेडर्स</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (ऐच्छिक)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST नोंदणी नसल्यास रिकामे ठेवा</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>फोन</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पत्ता</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>दुकान / इमारत, रस्ता, परिसर</translation>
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
        <translation>उदा. </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>बँक खाते</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>बँकेचे नाव</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>खाते क्रमांक</translation>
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
        <translation>तुमचे राज्य निवडा</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>तुमच्या GSTIN वरून भरले</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>पुढे चला</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>सेटअप पूर्ण करा</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>बदल सेव्ह करा</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>इनव्हॉइस प्रिव्ह्यू: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF सेव्ह करा</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फाइल्स (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF पाने</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>पान @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF तयार होत आहे…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF बनवता आली नाही</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>पुन्हा प्रयत्न करा</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count पाने</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>कागद</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>पानाचा आकार</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>आडवे (लँडस्केप)</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>म्हणून सेव्ह करा…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>नवीन इनव्हॉइस</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>इनव्हॉइसची तारीख निवडा</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>इनव्हॉइस तपासा</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>वस्तू</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>वर्णन</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>नग</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>दर</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>एकूण</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>एकूण रक्कम</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>पेमेंटची माहिती</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>मिळालेली रक्कम</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>पद्धत</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>स्टॉक अपडेट करा आणि PDF बनवा.</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>निश्चित करा आणि सेव्ह करा</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>ग्राहक निवडा</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>नाव, फोन किंवा पत्त्याने शोधा...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>ग्राहक सापडला नाही</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>ग्राहक जोडा</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>नवीन जोडा</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>बिल कोणाला</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>वस्तू जोडण्यापूर्वी ग्राहक निवडा, म्हणजे योग्य राज्यानुसार कर लागेल.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>पुरवठ्याचे ठिकाण</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>नाव किंवा GSTIN ने ग्राहक शोधा</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>नग आणि किंमत बदला</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>वस्तू काढा</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>करपात्र</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>अजून एकही वस्तू जोडली नाही</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>बिल कोणाला</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>वस्तू जोडा</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>तपासणी</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>वस्तू काढा</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>सेव्ह करण्यापूर्वी कर, एकूण आणि पेमेंट तपासा.</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>एकूण रक्कम</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>इनव्हॉइसची तारीख</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>इनव्हॉइस प्रिव्ह्यू</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>इनव्हॉइस बनवा</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>सेव्ह केल्यावर स्टॉक अपडेट होईल आणि इनव्हॉइस प्रिव्ह्यू उघडेल.</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>वस्तू शोधा, नग आणि GST सह किंमत निश्चित करा, मग इनव्हॉइसमध्ये जोडा.</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>प्रॉडक्ट किंवा सेवा</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>नग</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>विक्री किंमत (GST सह)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>विक्री किंमत</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>किंमत GST सह</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>किंमत</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>करासह प्रति युनिट किंमत टाका</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>प्रति युनिट किंमत टाका</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>प्रति युनिट, करासह</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>प्रति युनिट</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>रकमेत GST समाविष्ट असावा</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST सह</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>लाइन आयटम जोडा</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोडा</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>लाइनची एकूण रक्कम</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>करपात्र: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>एकूण: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>वस्तू निवडा</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>वस्तू शोधा...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>वस्तू सापडली नाही</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>लाइन आयटम बदला</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>प्रति युनिट किंमत (GST सह)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>प्रति युनिट किंमत</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>लाइनची नवी एकूण रक्कम</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>वस्तू अपडेट करा</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>बनवा</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>मागील महिना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>पुढील महिना</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>तारीख निवडलेली नाही</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>पेमेंट घ्या</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>बाकी रक्कम</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>भरायची रक्कम</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>पेमेंटची पद्धत</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>संदर्भ (ऐच्छिक)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>उदा. UPI ID, चेक नं.</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>या पेमेंटनंतर इनव्हॉइस &apos;पेड&apos; होईल.</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>ग्राहक बदला</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>ग्राहक / कंपनीचे नाव</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (ऐच्छिक)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>बिलिंग राज्य</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>राज्य निवडा</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>बिलिंग पत्ता</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 अंक, फक्त आकडे</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करा</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनवा</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>बिल ऑफ सप्लाय</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>टॅक्स इनव्हॉइस</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>एस्टिमेट</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>प्रोफॉर्मा इनव्हॉइस</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>डिलिव्हरी चलन</translation>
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
        <translation>कृपया आधी ग्राहक निवडा.</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>नग शून्यापेक्षा जास्त असावे.</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>नग आणि किंमत शून्यापेक्षा जास्त असावी.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName साठी फक्त @currentStock @unitOfMeasure उपलब्ध आहे. इनव्हॉइसमध्ये आधीच @value @unitOfMeasure2 आहे.</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName चे नग आधीच्या लाइनमध्ये जोडले.</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>मूळ वस्तू सापडली नाही.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName साठी फक्त @currentStock @unitOfMeasure उपलब्ध आहे.</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>कृपया इनव्हॉइस लोड होईपर्यंत थांबा.</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>कृपया चालू सेव्ह पूर्ण होईपर्यंत थांबा.</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>इनव्हॉइस @invoiceNumber सेव्ह झाले, पण यादी रिफ्रेश झाली नाही: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber सेव्ह झाले, पण यादी रिफ्रेश झाली नाही: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>रिकामे किंवा ग्राहकाशिवाय इनव्हॉइस सेव्ह करता येत नाही</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>कृपया योग्य रक्कम टाका</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>इनव्हॉइस सेव्ह झाले नाही: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>इनव्हॉइस @invoiceNumber सेव्ह झाले</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>रिकामा किंवा ग्राहकाशिवाय दस्तऐवज सेव्ह करता येत नाही</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>दस्तऐवज सेव्ह झाला नाही: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber सेव्ह झाले</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>इनव्हॉइस अपडेट झाले नाही: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>इनव्हॉइस @invoiceNumber अपडेट झाले</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>फक्त एस्टिमेट, प्रोफॉर्मा इनव्हॉइस आणि डिलिव्हरी चलन रूपांतरित करता येतात</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>हा दस्तऐवज आधीच रूपांतरित झाला आहे</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>या दस्तऐवजाचा ग्राहक सापडला नाही</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>रूपांतर झाले नाही: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>ग्राहक किंवा कंपनी प्रोफाइल सापडले नाही</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>इनव्हॉइसची प्रत बनली नाही: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber म्हणून प्रत बनवली</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>इनव्हॉइस रद्द झाले नाही: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>कोणतेही सक्रिय कंपनी प्रोफाइल नाही</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>इम्पोर्ट केलेल्या ऑर्डरमध्ये एकही वस्तू नाही</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>इम्पोर्ट केलेल्या ऑर्डरमधून इनव्हॉइस बनले नाही: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>इम्पोर्ट केलेल्या ऑर्डरमधून इनव्हॉइस @docNumber बनले</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>कंप्लायन्स माहिती अपडेट झाली नाही: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>कंप्लायन्स माहिती अपडेट झाली</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>इनव्हॉइस डिलीट झाले नाही: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>यादी रिफ्रेश झाली नाही: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>इनव्हॉइस @invoiceNumber डिलीट झाले आणि स्टॉक परत आला</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>पेमेंट नोंदवता आले नाही: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>पेमेंट नोंदवले, पण यादी रिफ्रेश झाली नाही: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount चे पेमेंट नोंदवले</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>उघड्या इनव्हॉइसवर काहीही बाकी नाही</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>ग्राहकाचे पेमेंट नोंदवता आले नाही: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>ग्राहक सेव्ह झाला नाही: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>वस्तू सेव्ह झाली नाही: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>ग्राहक जोडला</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>ग्राहक अपडेट झाला</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>या ग्राहकाची @count इनव्हॉइस आहेत. आधी इनव्हॉइस डिलीट करा.</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>ग्राहक काढला</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>वस्तू जोडली</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>वस्तू अपडेट झाली</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>ही वस्तू @count इनव्हॉइस लाइनमध्ये आहे. आधी इनव्हॉइसमधून काढा.</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>वस्तू काढली</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName चा स्टॉक आता @newStock आहे</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName आवश्यक आहे</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>राज्य आवश्यक आहे</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>योग्य GST राज्य कोड टाका</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>योग्य 15 अक्षरी GSTIN टाका</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN मधील राज्य कोड चुकीचा आहे</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN चा राज्य कोड बिलिंग राज्याशी जुळला पाहिजे</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>योग्य 10 अंकी भारतीय मोबाइल नंबर टाका</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>योग्य 6 अंकी पिनकोड टाका</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>योग्य ईमेल पत्ता टाका</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 किंवा 8 अंकी असावा</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>योग्य UPI ID टाका</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>योग्य IFSC कोड टाका</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName योग्य टक्केवारी असावी</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 ते 100 दरम्यान असावे</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName योग्य संख्या असावी</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName ऋण असू शकत नाही</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName शून्यापेक्षा जास्त असावे</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>आजचा आढावा</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>बिले</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>इनव्हॉइस, एस्टिमेट, चलन</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>कोणाकडे किती बाकी</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>वस्तू आणि स्टॉक</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>प्रॉडक्ट, किंमती, स्टॉक</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>खरेदी</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>पुरवठादार आणि त्यांची बिले</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>खर्च आणि पगार</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>दुकानाचा खर्च आणि स्टाफचा पगार</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>रिपोर्ट</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, नफा, पेमेंट</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>मेसेज</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp रिमाइंडर, वॉलेट</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>व्यवसाय, टेम्पलेट, बॅकअप</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>माझा व्यवसाय</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST सेट केलेला नाही</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST नोंदणी नाही</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>साइन आउट झाले नाही: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>काही डेटा लोड झाला नाही: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>वर्कस्पेस लोड होत आहे...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>तुमचे वर्कस्पेस उघडले नाही: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label आवश्यक आहे</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>योग्य ईमेल टाका</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>पिनकोड 6 अंकी असावा</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID असा असतो: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 अक्षरी असावा</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>व्यवसायाचे नाव आणि राज्य आवश्यक आहे.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>सगळे तयार आहे!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>प्रोफाइल सेव्ह झाले.</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF उघडता आली नाही</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>प्रिंट झाले नाही: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF सेव्ह झाली नाही: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>सेव्ह करण्यासारखे काही नाही</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>फाइल निवडली नाही</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF येथे सेव्ह झाली: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>फोन दिलेला नाही</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>पत्ता दिलेला नाही</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>नोंदणी नसलेला • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>नग: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>एकूण: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>करपात्र: ₹@taxableValue</translation>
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
        <translation>ड्राफ्ट @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>ग्राहक निवडला</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>ग्राहक नाही</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>पुढे जाण्यासाठी ग्राहक निवडा</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>ग्राहक निवडा आणि वस्तू जोडा</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>किमान एक वस्तू जोडा</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>ग्राहक निवडा</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>राज्यांतर्गत व्यवहार</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>आंतरराज्य व्यवहार</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>तुमच्या व्यवसायाचा GSTIN नाही, म्हणून या बिलावर GST लागणार नाही.</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>या इनव्हॉइसवर CGST आणि SGST लागेल.</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>या इनव्हॉइसवर IGST लागेल.</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST नाही</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>नोंदणी नसलेला</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN चा राज्य कोड (@gstin) बिलिंग राज्याशी (@billingStateCode) जुळत नाही. कृपया पुरवठ्याचे ठिकाण तपासा.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>उप-एकूण</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>उप-एकूण (करपात्र)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>एकूण CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>एकूण SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>एकूण IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>एकूण CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>राउंड ऑफ</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber वर @invoiceItems वस्तू</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber वर @invoiceItems वस्तू</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>ग्राहक निवडा</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>लाइन आयटम जोडले</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST सह | @gstRate% GST | स्टॉक @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | स्टॉक @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>वस्तू निवडा</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST सह</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>या वस्तूचे फक्त @currentStock @unitOfMeasure उपलब्ध आहे.</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>फक्त @currentStock @unitOfMeasure उपलब्ध</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>लागू नाही</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>इनव्हॉइस क्र.</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>इनव्हॉइसची तारीख</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>पुरवठ्याचे ठिकाण</translation>
    </message>
    <message>
        <source>January</source>
        <translation>जानेवारी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फेब्रुवारी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>एप्रिल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मे</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलै</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ऑगस्ट</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सप्टेंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ऑक्टोबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नोव्हेंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>डिसेंबर</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>पूर्ण रक्कम</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>अर्धी</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>पेमेंट नोंदवा</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>नोंदवा</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>बँक ट्रान्सफर</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>रोख</translation>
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
        <translation>रक्कम बाकीपेक्षा जास्त आहे</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>ग्राहकाचे नाव</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>याच नावाचा आणि फोनचा ग्राहक आधीच आहे.</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>ॲपची भाषा: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>ॲपची भाषा: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>अपडेट उपलब्ध आहे</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>नवीन काय आहे</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>नंतर</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>स्वतः डाउनलोड करा</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>अपडेट इन्स्टॉल करा</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>तुम्ही आधीच नवीन आवृत्तीवर आहात.</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>अपडेट डाउनलोड होऊ शकले नाही. कृपया स्वतः डाउनलोड करा.</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>साइन-इन पूर्ण झाले नाही. इंटरनेट कनेक्शन तपासा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>साइन इन झाले, पण वर्कस्पेस उघडता आले नाही: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>Tarvellon या डेटा फाइलसह आधीच उघडे आहे.</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>ही डेटा फाइल Tarvellon च्या नवीन आवृत्तीने बनवली आहे (स्कीमा @version). कृपया Tarvellon अपडेट करा.</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>डेटा फाइल @path खराब झाली आहे, त्यामुळे Tarvellon ती उघडणार नाही. फाइलमध्ये कोणताही बदल केलेला नाही.</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>डेटा फाइल @path मध्ये लिहिता येत नाही: फाइल किंवा तिचे फोल्डर फक्त वाचण्यासाठी आहे.</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>कृपया योग्य तारीख निवडा</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>हा दस्तऐवज आता अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>तुमचा डेटा लोड होऊ शकला नाही, म्हणून सेव्ह करणे थांबवले आहे: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>एका ओळीत नग, दर किंवा रक्कम चुकीची आहे</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>दस्तऐवजाच्या एकूण रकमा योग्य नाहीत</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>हा ग्राहक आता अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>हा आयटम आता अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>कृपया ग्राहकाचे नाव टाका</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>कृपया आयटमचे नाव टाका</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST आणि सेसचे दर 0 ते 100 दरम्यान असावेत</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>कृपया योग्य दर आणि स्टॉक पातळी टाका</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count प्रॉडक्ट/आयटम एक्सपोर्ट केले</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count ओळी वगळल्या: @invalid चुकीच्या (ओळी @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count ओळी वगळल्या: @invalid चुकीच्या (ओळी @rows), @present आधीच आहेत</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count ओळी वगळल्या: @present आधीच आहेत</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount इनव्हॉइस एक्सपोर्टसाठी तयार</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file उघडता आली नाही: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file मध्ये @part भाग नाही</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file मध्ये शीट @index नाही</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file मध्ये एकही शीट नाही</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file मध्ये @limit पेक्षा जास्त zip नोंदी आहेत</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file जुनी .xls वर्कबुक आहे: ती .xlsx म्हणून सेव्ह करून पुन्हा इम्पोर्ट करा</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file पासवर्डने बंद आहे</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB पेक्षा मोठी आहे</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx वर्कबुक नाही किंवा खराब झाली आहे (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file वाचण्यासाठी खूप मोठी आहे</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file मध्ये शीट &quot;@sheet&quot; चे नाव आहे, पण तिचा भाग नाही</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file मध्ये store किंवा deflate शिवाय दुसरी compression पद्धत आहे</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices इनव्हॉइस येथे एक्सपोर्ट झाले:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part वाचता आला नाही: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part मध्ये DOCTYPE आहे, जो वर्कबुकमध्ये कधीच नसतो</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part शेवटच्या भागाआधीच संपतो: फाइल अपूर्ण आहे</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part मध्ये एकच मजकूर @limit MiB पेक्षा मोठा आहे</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part उघडल्यावर @limit MiB पेक्षा मोठा होतो</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (ओळ @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place मध्ये @limit पेक्षा जास्त सेल आहेत</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: सेल @cell, XFD1048576 च्या पुढे आहे</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value संख्या नाही</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>सर्व उपलब्ध इनव्हॉइस</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>अनपेक्षित त्रुटी आली: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>दुसरे इम्पोर्ट अजून सुरू आहे</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>@path फोल्डर तयार करता आले नाही</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>तुमचा तारखांचा कालावधी निवडा</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>सर्व इनव्हॉइस, हा आठवडा, हा महिना किंवा तुमचा तारखांचा कालावधी निवडा.</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>दस्तऐवज @number, स्तंभ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>कालावधी बदला</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>शेवटची तारीख</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>इनव्हॉइस एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>एक्सपोर्टचा कालावधी</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>एक्सपोर्ट झाले</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>इनव्हॉइसचा सारांश आणि GST आयटम तपशील Excel मध्ये एक्सपोर्ट करा</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) मध्ये एक्सपोर्ट करा</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel फाइल तयार झाली नाही: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>टेम्पलेट तयार झाले नाही: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel तयार होत आहे...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>इम्पोर्ट झाले नाही: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>एक्सपोर्टसाठी कोणतेही ग्राहक नाहीत</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>डॉक्युमेंट्स फोल्डर सापडले नाही</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset साठी एकही इनव्हॉइस सापडले नाही</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>एक्सपोर्टसाठी कोणतेही प्रॉडक्ट/आयटम नाहीत</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>मेमरी पुरेशी नाही</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>ओळ @row, स्तंभ &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>तारखांचा कालावधी निवडा</translation>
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
        <translation>सुरुवातीची तारीख</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>या कालावधीत @count इनव्हॉइस ओळी आहेत; एका शीटमध्ये जास्तीत जास्त 1,048,575 बसतात. छोटा कालावधी एक्सपोर्ट करा.</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>वर्कबुक रिकामी तयार झाली</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>सेल @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>तात्पुरते फोल्डर नाही</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>सामायिक मजकूर @index अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>शीट &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>रक्कम योग्य संख्या नाही</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>मजकूर 32,767 अक्षरांपेक्षा लांब आहे</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>वर्कबुक तयार करता येत नाही</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>वर्कबुक लिहिता येत नाही</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count ग्राहक एक्सपोर्ट केले</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>झटपट कामे</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>रोजची सगळी कामे, फक्त एका क्लिकवर</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>ग्राहकाचे बिल बनवा</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>उभे पान</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>@folder फोल्डर तयार करता आले नाही</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव्ह करा</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count इनव्हॉइस PDF येथे तयार झाले:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder मध्ये @total पैकी @written फाइल्स</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>सध्याचे डिझाइन: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>सर्व</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>स्वरूप</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>लागू केले: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>ब्रँड रंग</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>तुमच्या इनव्हॉइसचे डिझाइन, रंग आणि ब्रँडिंग पाहा आणि हवे तसे बदला.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदला</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>लोगो निवडा</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>फिल्टर काढा</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>शोध पुसा</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>कंपनी लोगो</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>तारीख श्रेणी</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>लोगो कॉपी झाला नाही: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>इनव्हॉइस PDF तयार झाले नाहीत: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>पसंती सेव्ह झाली नाही: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>इनव्हॉइस PDF तयार करा</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>निवडलेल्या तारखांच्या इनव्हॉइसच्या PDF फाइल्स तयार करा</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>तयार होत आहेत @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>तुमच्या PDF मधील हेडर आणि ठळक भागांसाठी.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>चित्रे</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>प्रिंटवर लोगो लावा</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>इनव्हॉइस टेम्पलेट</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>इनव्हॉइस</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>लोगो</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>निवडलेल्या तारखांमध्ये एकही इनव्हॉइस सापडले नाही</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>या तारखांमध्ये एकही इनव्हॉइस सापडले नाही</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>एकही टेम्पलेट सापडले नाही</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDF तयार झाले</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>भरलेले</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>या टेम्पलेटमध्ये तुमचे इनव्हॉइस कसे दिसतील ते पाहा</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>काढा</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>पसंती सेव्ह करा</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>टेम्पलेट शोधा...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>निवडलेला रंग</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>चौकोनी किंवा 200x80px PNG</translation>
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
        <translation>फक्त मजकूर असलेला हेडर</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>डॉक्युमेंट्स फोल्डर माहीत नाही</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>थर्मल</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>शोध किंवा फॉरमॅट फिल्टर बदलून पाहा.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>तुमचे लोगो चित्र अपलोड करा</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>कागदपत्रांवर दिसण्यासाठी तुमचा लोगो अपलोड करा.</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>वस्तू #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>फोन: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ड्राफ्ट</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>पुरवठादाराला पाठवले</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>माल मिळाला</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदला</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>पाठवले म्हणून मार्क करा</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>मिळाले म्हणून मार्क करा</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>खरेदी इनव्हॉइसमध्ये बदला</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटवा</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; हटवायचे? हे परत आणता येणार नाही.</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>बदलत आहे: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items वस्तू • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>कृपया इनव्हॉइस नंबर टाका</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>टीप: @notes</translation>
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
        <translation>करपात्र रक्कम</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>सेस</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>एकूण कर</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>खरेदी ऑर्डर बदला – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>खरेदी ऑर्डर बनवा</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>नग: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>एकूण: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>पुरवठादार निवडा आणि वस्तू जोडा</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>खरेदी इनव्हॉइस बदला – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>खरेदी इनव्हॉइस नोंदवा</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>खरेदी किंमत (GST सह)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>किंमत (GST सह)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>किंमत (GST शिवाय)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>करासह किंमत</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>करासह</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>कराशिवाय</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST शिवाय</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% कर</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>कर: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>एकूण: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>सर्व आवश्यक माहिती भरा</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>वस्तू</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>पाठवले</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>मिळाले</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>खरेदी ऑर्डर बनवा आणि सांभाळा</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>नवीन PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>खरेदी ऑर्डर शोधा...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>खरेदी ऑर्डर सापडले नाहीत</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>पुरवठादारांची इनव्हॉइस आणि खरेदीचा हिशोब ठेवा</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>खरेदी नोंदवा</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>खरेदी इनव्हॉइस शोधा...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>खरेदी इनव्हॉइस सापडले नाहीत</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI मध्ये बदला</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>खरेदी ऑर्डर</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>पुरवठादार</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>ऑर्डरची एकूण रक्कम</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>खरेदी इनव्हॉइस</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>पुरवठादार इनव्हॉइस नंबर *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>पुरवठादाराचा इनव्हॉइस नंबर टाका</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>बदला</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>खरेदी ऑर्डर हटवा</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>कर: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>इनव्हॉइस नंबर *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>पुरवठादार *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>पुरवठादार शोधा आणि निवडा...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>किंमत कशी टाकायची:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>वस्तू शोधा आणि निवडा...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>कर %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>वस्तू जोडा</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>पुरवठादार निवडा</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>पुरवठादार शोधा...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>पुरवठादार सापडले नाहीत</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO अपडेट करा</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO बनवा</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>पुरवठादाराचे नाव आवश्यक आहे</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>कृपया तारीख निवडा</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>खरेदीची माहिती लोड झाली नाही: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>पुरवठादार सेव्ह झाला नाही: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>पुरवठादार जोडला</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>पुरवठादार अपडेट झाला</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>पुरवठादार हटवता आला नाही: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>या पुरवठादाराचे @cnt खरेदी ऑर्डर आहेत.</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>या पुरवठादाराची @cnt खरेदी इनव्हॉइस आहेत.</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>पुरवठादार काढला</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>खर्च सेव्ह झाला नाही: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>खर्च नोंदवला, पण यादी रिफ्रेश झाली नाही: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>खर्च नोंदवला</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>खर्च अपडेट झाला, पण यादी रिफ्रेश झाली नाही: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>खर्च अपडेट झाला</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>खर्च हटवता आला नाही: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>खर्च काढला</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>प्रकार जोडता आला नाही: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>प्रकाराचे नाव आवश्यक आहे</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>प्रकार जोडला, पण यादी रिफ्रेश झाली नाही: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>खरेदी इनव्हॉइसला क्रेडिट नोटचा नंबर देता येत नाही</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO सेव्ह झाला नाही: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>खरेदी ऑर्डर @poNumber सेव्ह झाला, पण यादी रिफ्रेश झाली नाही: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>खरेदी ऑर्डर @poNumber सेव्ह झाला</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO अपडेट झाला नाही: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>खरेदी ऑर्डर @poNumber अपडेट झाला</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO ची स्थिती बदलता आली नाही: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO हटवता आला नाही: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>या खरेदी ऑर्डरची @cnt खरेदी इनव्हॉइस आहेत.</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>खरेदी ऑर्डर काढला</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>खरेदी इनव्हॉइस सेव्ह झाले नाही: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>खरेदी इनव्हॉइस @piNumber सेव्ह झाले, पण यादी रिफ्रेश झाली नाही: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>खरेदी इनव्हॉइस @piNumber सेव्ह झाले. स्टॉक अपडेट झाला.</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>खरेदी इनव्हॉइस अपडेट झाले नाही: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>खरेदी इनव्हॉइस @piNumber अपडेट झाले. स्टॉक जुळवला.</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>हा खरेदी ऑर्डर आधीच बदलला आहे</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>ही नोंद आता अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>पगार स्लिप: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>कर्मचारी बदला</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>कर्मचारी जोडा</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>कर्मचारी कोड *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>नाव *</translation>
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
        <translation>मासिक पगार *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>रुजू झाल्याची तारीख</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>बँकेचे नाव</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>खाते क्रमांक</translation>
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
        <translation>पगार जोडा</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>पगार नोंद बदला</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>पगार नोंद जोडा</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>कर्मचारी *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>कर्मचारी निवडा</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>पगाराचा महिना (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>पगार दिल्याची तारीख</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>मूळ पगार *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>भत्ते</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>कपात</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>पेमेंट संदर्भ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>टीपा</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>पगार स्लिप PDF पहा</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>कर्मचारी हटवा</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>@employee हटवायचे?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>पगार नोंद हटवा</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>@formattedSalaryMonth ची पगार नोंद हटवायची?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>कर्मचारी, पगार नोंदी आणि पगार स्लिप PDF सांभाळा</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>कर्मचारी</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>पगार</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>कर्मचारी</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>मासिक पगार खर्च</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>या महिन्यात दिलेला</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>पगार नोंदी</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>पगाराचा डेटा लोड झाला नाही</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>कर्मचारी शोधा...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>कोणताही कर्मचारी सापडला नाही</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>पगार नोंदी शोधा...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>कोणतीही पगार नोंद सापडली नाही</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेअर करा</translation>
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
        <translation>पगाराचा डेटा लोड झाला नाही: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>कर्मचारी कोड, नाव आणि पगार आवश्यक आहेत</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>कर्मचारी, पगाराचा महिना आणि पगाराची रक्कम आवश्यक आहेत</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>कर्मचारी जोडता आला नाही: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>कर्मचारी जोडला</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>हा कर्मचारी आता अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>कर्मचारी अपडेट करता आला नाही: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>कर्मचारी अपडेट झाला</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>या कर्मचाऱ्याच्या @count पगार नोंदी आहेत.</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>कर्मचारी हटवता आला नाही: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>कर्मचारी हटवला</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>ही पगार नोंद आता अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>पगार नोंद सेव्ह झाली नाही. या महिन्याची नोंद आधीच आहे का ते पहा.</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>पगार नोंद सेव्ह झाली नाही: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>पगार नोंद जोडली</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>पगार नोंद अपडेट झाली</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>पगार नोंद हटवता आली नाही: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>पगार नोंद हटवली</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>कर्मचाऱ्याची नोंद सापडली नाही</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>आधी एक कर्मचारी जोडा</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>निव्वळ पगार: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>रोख</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>बँक</translation>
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
        <translation>PDF शेअर करता आली नाही: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>फाइल अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>ओळ @line: मजकूर योग्य UTF-8 मध्ये नाही</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>हा फाइल प्रकार चालत नाही: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>ओळ @line, कॉलम @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>चुकीची ब्रिज फाइल: सर्वात वर एक ऑब्जेक्ट हवा.</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>ओळ @line: अवतरणातील सेल बंद झाला नाही</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>सर्व स्थिती</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted नवीन, @updated अपडेट, @duplicates डुप्लिकेट, @skipped वगळले</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>आयटम &quot;@name&quot; हाताने मॅप करा</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>आयटम हाताने मॅप करा</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>आयटमचे नाव आवश्यक आहे</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>प्रमाण 0 पेक्षा जास्त हवे</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>युनिट किंमत उणे असू शकत नाही</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>याचे इनव्हॉइस आधीच झाले आहे</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>इनव्हॉइस झालेल्या ऑर्डर रांगेत राहतात, म्हणजे पुन्हा इम्पोर्ट केल्यास डुप्लिकेट ओळखला जातो</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>आधी ग्राहक मॅप करा</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>आधी सर्व आयटम मॅप करा</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>मॅप केलेला आयटम कॅटलॉगमध्ये नाही</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>ही इम्पोर्ट केलेली ऑर्डर आता अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>स्टॉक: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created इनव्हॉइस तयार झाले</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>इनव्हॉइससाठी तयार ऑर्डर नाहीत</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales च्या ऑर्डर आपल्या ग्राहक व आयटमशी जुळवा, मग इनव्हॉइस बनवा.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रिफ्रेश</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>फाइल इम्पोर्ट करा</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>तयार ऑर्डरचे इनव्हॉइस बनवा</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>ऑर्डर किंवा ग्राहक शोधा</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; या इम्पोर्ट केलेल्या ऑर्डरमधून काढा.</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; तपासणी रांगेतून काढा. zub_sales मधील मूळ ऑर्डर बदलणार नाही.</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>सेल्स ऑर्डर इम्पोर्ट करा</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>ऑर्डर फाइल्स (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>इम्पोर्ट केलेली ऑर्डर काढायची?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>आयटम काढायचा?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>इम्पोर्ट केलेला आयटम बदला</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>इम्पोर्ट केलेला आयटम जोडा</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB आयटमशी मॅप करा</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>इम्पोर्ट केलेल्या आयटमचे नाव</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>युनिट किंमत</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>आयटमशी मॅप करा</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>आयटम बदला</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>आयटम काढा</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>ऑर्डर तारीख: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>ग्राहक:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>मॅप करण्यासाठी ग्राहक निवडा</translation>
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
        <translation>सोर्स एकूण: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>फाइल: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>पुन्हा तपासा</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>इनव्हॉइस बनवा</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>इनव्हॉइस उघडा</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>परत आणा</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>दुर्लक्ष करा</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>अजून इम्पोर्ट केलेल्या सेल्स ऑर्डर नाहीत</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales मधून काढलेली JSON, Excel किंवा CSV फाइल आणण्यासाठी फाइल इम्पोर्ट करा दाबा.</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>आयटमला नाव नाही</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— मॅप नाही —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>मॅपिंग सेव्ह झाले नाही: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>इम्पोर्ट केलेल्या ऑर्डर लोड झाल्या नाहीत: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>ऑर्डर अपडेट झाली नाही: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>ऑर्डर काढता आली नाही: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>फाइलमध्ये एकही ऑर्डर सापडली नाही.</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>ऑर्डर नंबर नसल्याने ऑर्डर वगळली</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>तपासणी बाकी</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तयार</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>इनव्हॉइस झाले</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>दुर्लक्षित</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>डुप्लिकेट</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/युनिट</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices इनव्हॉइस इथे एक्सपोर्ट झाले:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items लाइन आयटम@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel तपशील</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>GST लावलेले बिल बिल ऑफ सप्लाय होऊ शकत नाही</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>पोचपावती तारीख (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>पोचपावती क्रमांक</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>सर्व ग्राहक</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>रक्कम</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>लागू</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>चढत्या क्रमाने</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>बाकी रक्कम: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>बिल घेणारा</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>क्रेडिट नोट</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" रद्द करायचे? ते रेकॉर्डमध्ये राहील पण रद्द म्हणून दिसेल.</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>इनव्हॉइस रद्द करा</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>सेस: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>चलन</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>ग्राहक निवडा</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ करा</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>तारीख फिल्टर काढा</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency वसूल करा</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>अनुपालन तपशील</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>दर आणण्यासाठी एकदा इंटरनेटशी जोडा</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" विक्री इनव्हॉइसमध्ये बदलायचे?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>हे @typeLabel विक्री इनव्हॉइसमध्ये बदलायचे?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>इनव्हॉइस बनवा</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>विक्री इनव्हॉइस बनवा</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>क्रेडिट नोट बनवा</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>डेबिट नोट बनवा</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>डिलिव्हरी चलन बनवा</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>दस्तऐवज बनवा</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>एस्टिमेट बनवा</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>नवीन बनवा</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>प्रोफॉर्मा इनव्हॉइस बनवा</translation>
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
        <translation>नावे</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>नावे: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" हटवायचे? स्टॉक परत येईल आणि पेमेंट काढले जातील. हे परत करता येणार नाही.</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" हटवायचे? हे परत करता येणार नाही.</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel हटवा</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>इनव्हॉइस हटवा</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>उतरत्या क्रमाने</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>कुठून पाठवले</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>अंतर (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तऐवज</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तऐवज</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>ड्राफ्ट #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>बाकी </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>देय तारीख</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>ई-इनव्हॉइस</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>ई-इनव्हॉइस स्थिती</translation>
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
        <translation>ई-वे बिल क्रमांक</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>इनव्हॉइस एक्सपोर्ट करा</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel फाइल तयार झाली नाही</translation>
    </message>
    <message>
        <source>From</source>
        <translation>पासून</translation>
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
        <translation>माल डिलिव्हरीचा कागद</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>इनव्हॉइस तपासा</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>इनव्हॉइस एकूण</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>इनव्हॉइसमधील आयटम</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>आयटम तपशील</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>चालू ठेवा</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>आयटम</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>इनव्हॉइस, प्रोफॉर्मा आणि डिलिव्हरी चलन एकाच ठिकाणी</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>तुमचे @title सांभाळा</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>पैसे मिळाले म्हणून नोंदवा</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>New</source>
        <translation>नवीन</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>नवीन @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>कोणतेही @title सापडले नाही</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>मुदत तारीख ठरवलेली नाही</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset साठी कोणतेही इनव्हॉइस नाही</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>अजून कोणतेही इनव्हॉइस नाही</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>फिल्टरनुसार कोणतेही इनव्हॉइस नाही</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" साठी काही सापडले नाही</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>कोणताही व्यवहार सापडला नाही</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>लावलेला नाही (GSTIN नाही)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>ठरवलेले नाही</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>ऑर्डर</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>मूळ इनव्हॉइस</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>थकबाकी</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>भरलेली रक्कम</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>अंशतः</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>पेमेंटची रक्कम शून्यापेक्षा जास्त हवी</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>पेमेंट फक्त चालू इनव्हॉइस आणि डेबिट नोटवरच नोंदवले जातात</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>योग्य आकडा टाका</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>तारीख YYYY-MM-DD अशी टाका</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>विक्रीचे प्राथमिक बिल</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>प्रिंट / PDF डाउनलोड</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>प्रोफॉर्मा</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>प्रोफॉर्मा इनव्हॉइस</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>प्रोफॉर्मा इनव्हॉइस</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>नग: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>नग: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel चे कारण</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>संदर्भ</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>नोंदणी</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>नोंदणी प्रकार</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>रिव्हर्स चार्ज (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>तुम्ही बनवलेली सर्व इनव्हॉइस पाहा आणि सांभाळा</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>विक्रीचे दस्तऐवज</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>विक्री इनव्हॉइस</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>विक्री रक्कम</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value सेव्ह करा</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>इनव्हॉइस क्रमांक किंवा ग्राहकाने शोधा...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>क्रमांक किंवा ग्राहकाने शोधा...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>माल/सेवा निवडा</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>ग्राहकाला पाठवा</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>मुदत ठरवा</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>कुठे पाठवायचे</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>सही केलेला QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field नुसार क्रम</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>क्रम: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>साधे टॅक्स इनव्हॉइस</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>उप-एकूण</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>सारांश</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>पुरवठा</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>पुरवठ्याचे कारण</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>करपात्र: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>पेमेंट या ग्राहकाच्या इनव्हॉइसमध्ये जमा झाले</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>पेमेंट वाचता आले नाहीत: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>हा दस्तऐवज आधीच रद्द आहे</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>प्रति: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>एकूण </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>एकूण रक्कम</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>एकूण बिल</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>एकूण आयटम</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>एकूण मिळाले</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>एकूण ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>एकूण: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>एकूण: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>सर्व इनव्हॉइस आणि पेमेंटवर लक्ष ठेवा</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>वाहतुकीचा प्रकार</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>ट्रान्सपोर्टर GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>ट्रान्सपोर्टरचे नाव</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>न भरलेले</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>वैध: @toIso8601String पर्यंत</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>गाडी</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>गाडी क्रमांक</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF पाहा</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• नवीन विक्री इनव्हॉइस बनेल</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• नवीन विक्री इनव्हॉइस बनेल</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• मूळ @typeLabel बदलले म्हणून नोंदवले जाईल</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• स्टॉक कमी होईल</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• सर्व आयटमचा स्टॉक कमी होईल</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• हे @typeLabel बदलले म्हणून नोंदवले जाईल</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>नवीन 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>नवीन 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>सुरू करण्यासाठी पहिला ग्राहक जोडा</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>मिळालेली रक्कम</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>बाकी रक्कम</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>ग्राहक तपशील</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" हटवायचे? हे परत करता येणार नाही.</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>ग्राहक हटवा</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>इनव्हॉइस इतिहास</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>व्यवसाय संपर्क आणि बिल तपशील सांभाळा</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>अजून कोणी ग्राहक नाही</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>अजून कोणतेही इनव्हॉइस नाही</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>कोणतेही पेमेंट नोंदवलेले नाही</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>पेमेंट इतिहास</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>पेमेंटची पद्धत</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>ग्राहकाचे पेमेंट नोंदवा</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>पेमेंट नोंदवा</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>संदर्भ / टीप (ऐच्छिक)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>नाव, GSTIN, फोन किंवा ईमेलने शोधा...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>पेमेंट आधी सर्वात जुन्या बाकी इनव्हॉइसला जमा होईल.</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>एकूण बिल</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>एकूण भरले</translation>
    </message>
    <message>
        <source> items</source>
        <translation> वस्तू</translation>
    </message>
    <message>
        <source> left</source>
        <translation> शिल्लक</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value आणखी</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value आणखी वस्तू</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value आणखी बाकी</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1 वस्तूचा स्टॉक कमी आहे</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count पार्टी</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices बिलांची मुदत संपली</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items वस्तूंकडे लक्ष द्या</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@low वस्तूंचा स्टॉक कमी आहे</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low कमी शिल्लक</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock स्टॉक संपला</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency खर्च</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid बिले@value बाकी</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid बाकी · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>वस्तू जोडा</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>स्टॉक जोडा</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>सप्लायर जोडा</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>स्टॉक जोडा</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>अलर्ट आणि सूचना</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>आतापर्यंत</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>सर्व बिले भरली</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>सर्व सप्लायर</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B बिले</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C एकूण</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>कॅटलॉग वस्तू</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>वसुली</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>सुरुवातीसाठी पहिले बिल बनवा</translation>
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
        <translation>तुमच्या कॅटलॉगमधील सध्याचा स्टॉक</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटी</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>सर्व भरले आहे</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>खर्च प्रमाण</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>ऑडिट लॉग लोड झाले नाहीत: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>तुमच्या व्यवसायाचा आर्थिक आढावा</translation>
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
        <translation>GSTR-1, GSTR-3B आणि वार्षिक रिटर्न</translation>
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
        <translation>GSTR-9 (वार्षिक)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 वार्षिक रिटर्न (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>एकूण मार्जिन</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>एकूण नफा</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>पुरेसा</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>नमस्कार, @name 👋</translation>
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
        <translation>वस्तू</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>कॅटलॉगमध्ये</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>इनपुट टॅक्स क्रेडिट</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>वस्तू स्टॉक तपशील</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>मागील 7 दिवसांची रोजची विक्री</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>वजा: मालाचा खर्च (खरेदी)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>वजा: चालू खर्च</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>कमी स्टॉक</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>कमी स्टॉक</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>वसूल करायचे पैसे</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>महिना</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>निव्वळ मार्जिन</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>निव्वळ नफा / (तोटा)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>भरायचा निव्वळ कर</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>नवीन पार्टी</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>नवीन सप्लायर</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>ऑडिट लॉग सापडले नाहीत</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>कॅटलॉगमध्ये अजून वस्तू नाहीत</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>डेटा उपलब्ध नाही</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>काही बाकी नाही</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>स्टॉक संपला</translation>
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
        <translation>विक्रीवरील करपात्र</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>मुदत संपली</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>नफा-तोटा तपशील</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>नफा-तोटा पत्रक</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>नफा-तोटा</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>रीऑर्डर</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>अलीकडील बिले</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>आलेला स्टॉक नोंदवा</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>उत्पन्न</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>स्थिती</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>स्टॉक</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>विक्रीची स्थिती</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>विक्रीचे उत्पन्न</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>महिना निवडा</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items पैकी @visible दाखवले</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>स्टॉक इतिहास</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>स्टॉकचा आढावा</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>स्टॉक मूल्य</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>सिस्टम हालचाल आणि बदलांचा इतिहास</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>या महिन्यात</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>वसुली बाकी</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>कर दरानुसार तपशील</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>करपात्र: ₹@value | कर: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>वसुली बाकी</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>एकूण ITC दावा</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>एकूण बिले</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>एकूण उत्पन्न</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>एकूण वसूल कर</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>एकूण भरलेला कर</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>एकूण करपात्र मूल्य</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>एकूण उलाढाल</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>एकूण सक्रिय</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>स्टॉकमधील युनिट</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>वापरकर्ता #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>सर्व पाहा</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>सर्व पाहा</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>कॅटलॉग पाहा</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>आठवडा</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>पुन्हा स्वागत, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>एका नजरेत तुमचा व्यवसाय</translation>
    </message>
    <message>
        <source>there</source>
        <translation>मित्रा</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count बिले</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - स्टॉक</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>या नावाची कॅटेगरी आधीच आहे</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>याच नावाचा आणि फोनचा सप्लायर आधीच आहे.</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>खर्च जोडा</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>स्टॉक IN जोडा</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>तुमच्या यादीत माल किंवा सेवा जोडा</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>रक्कम *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; नावाचा आयटम आधीच आहे.</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>बँक</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>बँक तपशील</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>मूळ किंमत / युनिट</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>मूळ खर्च</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>शाखेचे नाव</translation>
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
        <translation>कॅटेगरी</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>कॅटेगरी</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पक्के करा</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>करासह खर्च</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>सध्याचा स्टॉक</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>आयटम हटवा</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>सप्लायर हटवा</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; हटवायचे? हे परत करता येणार नाही.</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>सप्लायर &quot;@name&quot; हटवायचा? हे परत करता येणार नाही.</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>वर्णन *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>वर्णन आणि रक्कम आवश्यक आहेत</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>खर्च बदला</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>आयटम बदला</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>सप्लायर बदला</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>त्रुटी: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST शिवाय (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>खर्चाच्या कॅटेगरी</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST रक्कम</translation>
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
        <translation>आयटमचे नाव</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST सह (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>स्टॉक</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>स्टॉकचा इतिहास</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>इनव्हॉइसने विकले</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>इनव्हॉइस क्र.</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>इतर आयटमचे इनव्हॉइस इथे दिसत नाहीत.</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>हा आयटम असलेले इनव्हॉइस</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>आयटम यादी</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>आयटमचे इनव्हॉइस</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>आयटमचे नाव</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>आयटमचे नाव</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>आयटम एकूण</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>आयटमचे मूल्य</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>माल, सेवा आणि कर दर सांभाळा</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>तुमचे सप्लायर आणि विक्रेते सांभाळा</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>नव्या कॅटेगरीचे नाव</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>कोणताही खर्च सापडला नाही</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName चे अजून कोणतेही इनव्हॉइस नाहीत</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>अजून कोणतेही आयटम नाहीत</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>कोणताही व्यवहार सापडला नाही</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>फक्त निवडलेल्या आयटमचे प्रमाण आणि किंमत दिसते.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>पेमेंट</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>फोन: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>माल आणि सेवा</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>खरेदी (GST शिवाय)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>खरेदी (GST सह)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>खरेदी किंमत</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>खरेदी किंमत</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>विकलेले प्रमाण</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>संदर्भ: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>संदर्भ / नोंद</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>पुन्हा ऑर्डर पातळी</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>विक्री किंमत</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>करासह विक्री किंमत</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>नाव किंवा HSN/SAC कोडने शोधा...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>खर्च शोधा...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>सप्लायर शोधा...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>विक्री (GST शिवाय)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>विक्री (GST सह)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>विक्री किंमत</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>आयटम बदलताना विक्री किंमत रिकामी ठेवता येत नाही. किंमत लिहा किंवा रद्द करा.</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>राज्य कोड</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>स्टॉक जोडला</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>सप्लायरचे नाव</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>करपात्र: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>हा आयटम आता यादीत नाही</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>हा आयटम @count खरेदी ओळींमध्ये वापरला आहे.</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>एकूण खर्च</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>व्यवसायाचे खर्च पाहा आणि सांभाळा</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>कॅटेगरीशिवाय</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>युनिट (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>अनोळखी ग्राहक</translation>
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
        <source>Manage company profile, backups and app information</source>
        <translation>कंपनी प्रोफाइल, बॅकअप आणि ॲपची माहिती सांभाळा</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>कंपनी प्रोफाइल</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>व्यवसायाचे तपशील बदला</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>कंपनीचे नाव, GST, संपर्क आणि पत्ता बदला@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>ॲप</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>आवृत्तीची माहिती</translation>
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
        <translation>अपडेट तपासा</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>नवीन आवृत्ती आली आहे का ते तपासा</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>सेवेच्या अटी</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>सॉफ्टवेअर वापराचे नियम पाहा</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>डेटा व्यवस्थापन</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>डेटाचा बॅकअप घ्या</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>तुमच्या सर्व डेटाची एन्क्रिप्टेड .zubbak फाइल सेव्ह करा</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>डेटा परत आणा</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>आधी सेव्ह केलेल्या बॅकअप फाइलमधून परत आणा</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>बॅकअप पासवर्ड</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>तुमचा बॅकअप एन्क्रिप्ट करण्यासाठी मजबूत पासवर्ड टाका. परत आणण्यासाठी हाच पासवर्ड लागेल.</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>एन्क्रिप्टेड बॅकअप सेव्ह करा</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>एन्क्रिप्टेड बॅकअप (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>एन्क्रिप्टेड बॅकअप निवडा</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>रिस्टोर पासवर्ड</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>हा बॅकअप एन्क्रिप्ट करताना वापरलेला पासवर्ड टाका.</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>बॅकअपची झलक</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>इशारा: यामुळे ZUB चा सध्याचा डेटा या बॅकअपने बदलला जाईल.</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>रिस्टोर करा</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>पासवर्ड लपवा</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>पासवर्ड दाखवा</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>पासवर्ड पुन्हा टाका</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · तुमच्या Google खात्यात सेव्ह होत आहे...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · अजून Google खात्यात सेव्ह झाले नाही (पुन्हा प्रयत्न होईल)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · तुमच्या Google खात्यात सेव्ह आहे</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>कधीच नाही</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>दोन्ही पासवर्ड जुळत नाहीत</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>एन्क्रिप्टेड बॅकअप येथे सेव्ह झाला: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>त्रुटी: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>डेटा यशस्वीपणे परत आला आहे.</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>बॅकअप परत आला, पण डेटा पुन्हा लोड झाला नाही: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>कंपनी: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>बॅकअप फॉरमॅट: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>तयार केले: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>टेबल: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>एकूण ओळी: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>पेमेंट</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>वापरकर्ते</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>बॅकअप फाइल वाचता आली नाही: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>बॅकअप फाइल 2 GiB पेक्षा मोठी आहे.</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>या बॅकअपमध्ये ॲपच्या नवीन आवृत्तीचे टेबल आहेत: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>हा बॅकअप या डेटाबेसशी जुळत नाही: टेबल @table मध्ये कॉलम @column नाही.</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>हा बॅकअप खराब आहे: @table ची ओळ @row अस्तित्वात नसलेल्या नोंदीशी जोडलेली आहे.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>हा बॅकअप Tarvellon च्या नवीन आवृत्तीने बनवला आहे. कृपया Tarvellon अपडेट करा.</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>चुकीचा पासवर्ड किंवा खराब बॅकअप फाइल.</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>डेटाबेस जोडलेला नाही.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>खाते हटवा</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>खाते हटवणे कायमचे आहे आणि ते परत करता येत नाही. आधी तुमचा डेटा एक्सपोर्ट करा — हटवल्यानंतर तो परत मिळणार नाही.</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>काय काय हटवले जाईल</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>तुमचे Tarvellon खाते आणि त्याची Google साइन-इन लिंक</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>ऑनलाइन जतन केलेली व्यवसायाची माहिती (कंपनीचे नाव, GSTIN, पत्ता, फोन, ईमेल)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>या डिव्हाइसवरील व्यवसायाचा सर्व डेटा: ग्राहक, बिले, माल, स्टॉक, पेमेंट, खर्च आणि पगार</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>काय राहील: वॉलेट टॉप-अप आणि मेसेज शुल्काच्या नोंदी, तुमच्या ग्राहकांच्या माहितीशिवाय, भारतीय कर कायदा सांगेल तोपर्यंत. तुम्ही जतन केलेल्या बॅकअप फाइल्स आणि Google Drive मधील बॅकअप हटवले जाणार नाहीत.</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>तुमचा डेटा एक्सपोर्ट करा</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>तुमच्या सर्व डेटाची एन्क्रिप्टेड बॅकअप फाइल (.zubbak) जतन करा. पासवर्ड जपून ठेवा — Tarvellon मध्ये बॅकअप परत आणण्यासाठी तो लागेल.</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>बॅकअप जतन झाला: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>पुन्हा एक्सपोर्ट करा</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>बॅकअप एक्सपोर्ट करा</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>तुमचे खाते हटवा</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>खात्री करण्यासाठी @confirmationWord टाइप करा. तुमचे खाते आणि या डिव्हाइसवरील डेटा लगेच हटवला जाईल.</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>आधी तुमचा डेटा एक्सपोर्ट करा. बॅकअप जतन झाल्यानंतरच हटवता येईल.</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>खात्री करण्यासाठी @confirmationWord टाइप करा</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>हटवत आहे...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>माझे खाते हटवा</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>वॉलेटमध्ये शिल्लक कमी आहे</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>पैसे जोडा</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>वॉलेट शिल्लक</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>वॉलेट गोठवले आहे — सपोर्टशी संपर्क करा</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>पेमेंट पेज पुन्हा उघडा</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>पेमेंट लिंक कॉपी करा</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>वॉलेटमध्ये पैसे जोडा</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>रक्कम (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>तुम्ही भराल</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>पेमेंट गेटवे शुल्क</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>वॉलेटमध्ये जमा होईल</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>तुमच्या ब्राउझरमध्ये Razorpay चे सुरक्षित पेमेंट पेज उघडेल. कोणत्याही वेबसाइटवर साइन-इनची गरज नाही. UPI, कार्ड किंवा नेट बँकिंगने पैसे भरा; शिल्लक इथे आपोआप अपडेट होईल.</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>पेमेंटकडे जा</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>वॉलेट व्यवहार</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>मेसेज इतिहास</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>अजून वॉलेट व्यवहार नाहीत.
सुरू करण्यासाठी पैसे जोडा.</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>अजून एकही मेसेज पाठवलेला नाही.
एखादे बिल उघडा आणि पाठवा बटण वापरा.</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp बिल आणि रिमाइंडर मेसेजसाठी प्रीपेड शिल्लक</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>सर्व्हरशी संपर्क झाला नाही. तुमचे इंटरनेट कनेक्शन तपासा.</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>आधी सेटिंग्जमध्ये Google खाते जोडा.</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>वॉलेट सेवेशी संपर्क झाला नाही. इंटरनेट कनेक्शन तपासा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>आधी Google ने साइन इन करा.</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>वॉलेट सेवेकडून चुकीची ऑर्डर आली. पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>हे बिल रद्द केलेले आहे.</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>ग्राहकाचा फोन नंबर नाही</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>ग्राहकाचा फोन नंबर बरोबर नाही</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>पाठवण्यापूर्वी बिल जतन करा.</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>हा मेसेज अजून पाठवला जात आहे. पुन्हा पाठवण्यापूर्वी एका मिनिटाने वॉलेट आणि मेसेज पाहा.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>मेसेज पाठवता आला नाही.</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>हा फोन नंबर WhatsApp वर नाही.</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>सध्या खूप मेसेज जात आहेत. एका मिनिटाने पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>सध्या WhatsApp ने पाठवणे उपलब्ध नाही. नंतर प्रयत्न करा किंवा सपोर्टशी संपर्क करा.</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>ऑटो रिमाइंडर: @sent पाठवले, @already आज आधीच पाठवले</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, थांबले — वॉलेट शिल्लक कमी</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count अयशस्वी</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — थांबले: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>ऑटो बॅकअप</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>ड्राइव्ह</translation>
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
        <translation>पसंतीच्या सेटिंग्ज</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>वॉलेट कॅश</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>बिलिंग</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>खरेदी</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>पगार</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>अजून उपलब्ध नाही</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>सेटिंग्जमध्ये सुरू करा</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>वॉलेट शिल्लक कमी आहे</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>पाठवत आहे...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>या मेसेजला @formatPaise लागतील पण तुमच्या वॉलेटमध्ये @formatPaise2 आहेत. पुढे जाण्यासाठी किमान @formatPaise3 जोडा.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>कृपया पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name यांना पेमेंट रिमाइंडर पाठवला (@price लागले).</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name यांना बिलाची माहिती पाठवली (@price लागले).</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>या बिलाचा रिमाइंडर आज आधीच गेला आहे. उद्या पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>रक्कम तुमच्या वॉलेटमध्ये परत जमा झाली.</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>पेमेंट रिमाइंडर पाठवा</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>एका वेळी कमाल @formatPaise जोडता येतात.</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>किमान @formatPaise टाका.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>वॉलेट स्क्रीनवर &quot;पेमेंट लिंक कॉपी करा&quot; वापरा आणि ती कोणत्याही ब्राउझरमध्ये उघडा.</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>तुमच्या वॉलेटमध्ये Rs. @value जमा झाले.</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;पेमेंट लिंक कॉपी करा&quot; वापरा आणि ती कोणत्याही ब्राउझरमध्ये उघडा.</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise भरण्यासाठी ही लिंक कोणत्याही ब्राउझरमध्ये पेस्ट करा.</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / मेसेज</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>पेमेंट तयार होत आहे...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>ब्राउझरमध्ये पेमेंटची वाट पाहत आहे...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>किमान @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>पैसे जोडले (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>मेसेज पाठवला@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>परतावा — मेसेज गेला नाही</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>सपोर्टने दुरुस्त केले</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>शिल्लक @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon च्या या आवृत्तीत अजून बॅकअप जतन करता येत नाही.</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>तुमचे मेसेज वॉलेट आणि त्यातील शिल्लक</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>तुमचे मेसेज वॉलेट — @formatPaise ची शिल्लक जाईल. त्यासाठी मदत हवी असल्यास हटवण्यापूर्वी @email वर ईमेल करा.</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>तुमचे मेसेज वॉलेट</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>सर्व्हरशी संपर्क झाला नाही. इंटरनेट कनेक्शन तपासा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>तुमचे ऑनलाइन खाते हटवले गेले, पण या संगणकावरून सर्व काही हटवता आले नाही: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>तुमचे खाते आणि या डिव्हाइसवरील डेटा हटवला गेला आहे.</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>स्टॉकमध्ये: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl" शी जुळणारी वस्तू नाही</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>सध्याचा स्टॉक @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>खरेदी किंमत / युनिट</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>करपात्र रक्कम</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST रक्कम</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>नंतरचा स्टॉक</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>सप्लायर इम्पोर्ट झाले नाहीत: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>वस्तू इम्पोर्ट झाल्या नाहीत: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count सप्लायर इम्पोर्ट केले</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>अजून कोणतीही स्टॉक वस्तू नाही</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>आधी तुमच्या कॅटलॉगमध्ये प्रॉडक्ट जोडा, मग इथे त्याचा स्टॉक नोंदवा.</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>कोणती वस्तू आली?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>वस्तूचे नाव किंवा HSN शोधा</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>आलेला नग</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>स्टॉकमध्ये जोडा</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>कृपया थांबा</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>इम्पोर्ट / टेम्पलेट</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>टेम्पलेट डाउनलोड करा</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel मधून इम्पोर्ट करा</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>एक्सपोर्ट / Excel उघडा</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel वर्कबुक (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>रिमाइंडर पाठवा</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>रिमाइंडर पाठवण्यासाठी इंटरनेटशी जोडा.</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>आधी सेटिंग्जमध्ये WhatsApp मेसेज सुरू करा.</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>पेमेंट रिमाइंडर पाठवायचे?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>@count थकीत बिलांना यावर रिमाइंडर जाईल: @channels.

जास्तीत जास्त खर्च: वॉलेटमधून ₹@cost (आज आधीच रिमाइंडर मिळालेली बिले मोफत वगळली जातात).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>पाठवा</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>रिमाइंडर पाठवत आहोत...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total पैकी @done मेसेज झाले</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent पाठवले, @already आज आधीच पाठवलेले</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count अजून पाठवत आहोत</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count चा फोन नंबर बरोबर नाही</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — थांबले: वॉलेट शिल्लक कमी आहे</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>रिमाइंडर थांबले: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 पार्टी</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 वस्तू</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count वस्तू</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>वर्ष निवडा</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>कस्टमाइझ करा</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>इनव्हॉइस यादी कस्टमाइझ करा</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>लहान ओळी</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>एका स्क्रीनवर सुमारे 5–8 इनव्हॉइस</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>कर तपशील दाखवा</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>करपात्र मूल्य आणि GST रक्कम</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>पेमेंट तपशील दाखवा</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>भरलेली रक्कम आणि बाकी</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>झाले</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive तयार</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive जोडले आहे</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive जोडलेले नाही</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>आपोआप एन्क्रिप्टेड बॅकअपसाठी Google Drive जोडा</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  मागील: @last  पुढील: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>जुने बॅकअप Google Drive मधून काढता आले नाहीत.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB उघडे असताना @autoBackupFrequency चालते</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>आपोआप बॅकअप @autoBackupFrequency होतो</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>ऑनलाइन बॅकअप आणि WhatsApp मेसेजसाठी तुमचे Google खाते जोडा</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email शी जोडलेले — बदलण्यासाठी टॅप करा</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency एन्क्रिप्टेड बॅकअप तयार आहे.</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>आपोआप बॅकअपसाठी बॅकअप पासवर्ड सेट करा.</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google खात्याची माहिती या डिव्हाइसवरून काढली.</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>एन्क्रिप्टेड बॅकअप Google Drive वर अपलोड झाला.</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>Google Drive बॅकअप आधीच चालू आहे.</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>तुमच्या Google Drive मध्ये बॅकअप फाइल सापडली नाही.</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>बॅकअप @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type बॅकअप - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>अ‍ॅप चालू असताना ZUB @frequencyLabel Google Drive वर बॅकअप घेईल.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>आपोआप Google Drive बॅकअप बंद आहेत.</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>आपोआप Google Drive बॅकअप आता @frequency होईल.</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>पुढील Google Drive बॅकअप नवीन पासवर्डने होतील.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>रोज</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>सेट केलेले नाही</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive बॅकअप अपलोड होत आहे...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>रोजचा Google Drive बॅकअप चालू आहे...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>साप्ताहिक Google Drive बॅकअप चालू आहे...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>मासिक Google Drive बॅकअप चालू आहे...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>रोजचा Google Drive बॅकअप पूर्ण झाला.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>साप्ताहिक Google Drive बॅकअप पूर्ण झाला.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>मासिक Google Drive बॅकअप पूर्ण झाला.</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive बॅकअप पूर्ण झाला.</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>रोजचा Google Drive बॅकअप होऊ शकला नाही.</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>साप्ताहिक Google Drive बॅकअप होऊ शकला नाही.</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>मासिक Google Drive बॅकअप होऊ शकला नाही.</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive बॅकअप होऊ शकला नाही.</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive बॅकअप</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>ऑटो बॅकअप</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>बॅकअप किती वेळा</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>बॅकअप किती वेळा</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google खाते काढा</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google खाते जोडा</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>जतन केलेली Drive माहिती या डिव्हाइसवरून काढा</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>लपवलेल्या अ‍ॅप बॅकअपसाठी Google Drive मध्ये साइन इन करा</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>आता बॅकअप घ्या</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>एन्क्रिप्टेड बॅकअप थेट Google Drive वर अपलोड करा</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive मधून रिस्टोअर करा</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>लपवलेला Drive बॅकअप डाउनलोड करून रिस्टोअर करा</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>बॅकअप पासवर्ड बदला</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>पुढील Drive बॅकअपसाठी नवीन पासवर्ड वापरा</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>रिस्टोअरसाठी बॅकअप निवडा</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google खाते</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>यामुळे जतन केलेली Google माहिती आणि Drive बॅकअप पासवर्ड या डिव्हाइसवरून काढले जातील. Google Drive मधील बॅकअप काढले जाणार नाहीत.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>काढा</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google खाते बदलायचे?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>यामुळे हे डिव्हाइस जोडलेल्या Google खात्यातून साइन आउट होईल. मेसेज वॉलेट Google खात्याचे असते, त्यामुळे दुसरे खाते जोडल्यास त्या खात्याचे वॉलेट येईल. या डिव्हाइसवरील ZUB डेटा बदलणार नाही.</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>खाते बदला</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive बॅकअप पासवर्ड सेट करा</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive बॅकअप पासवर्ड बदला</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive बॅकअपसाठी एक पासवर्ड ठेवा. तो जपून ठेवा, बॅकअप रिस्टोअर करताना तोच लागेल.</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>नवीन Google Drive बॅकअप या पासवर्डने होतील. जुन्या बॅकअपसाठी ते बनवताना वापरलेला पासवर्डच लागेल.</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>मेसेजिंग सेवा</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>तुमच्या वॉलेटशी जोडत आहोत... (एकदा इंटरनेट लागेल)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>तुमच्या वॉलेटची शिल्लक लोड होऊ शकली नाही.</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>शिल्लक: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>सर्व्हरवरून ताजे करता आले नाही. @date रोजी जतन केलेले तपशील दाखवत आहोत.</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel मेसेज</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>इनव्हॉइसचे तपशील आणि थकबाकी सूचना पाठवा — प्रत्येक मेसेज @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>उपलब्धता तपासता आली नाही — वर पुन्हा प्रयत्न करा दाबा</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>लवकरच येत आहे — ही सेवा अजून उपलब्ध नाही</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>तुमच्या वॉलेटची शिल्लक ₹0 आहे. मेसेज पाठवण्यासाठी वॉलेटमध्ये किमान @minLabel भरा. सेवा सुरू राहील, पण वॉलेटमध्ये पुरेशी शिल्लक असेल तेव्हाच मेसेज जातील.</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel भरा</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>तुमचे इंटरनेट कनेक्शन तपासा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>वॉलेट उघडा</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>दररोज आपोआप थकबाकी सूचना</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>ॲप सुरू असताना, थकबाकी असलेल्या ग्राहकांना रोज एक WhatsApp आठवण जाते. प्रत्येक मेसेजचे शुल्क वॉलेटमधून कापले जाते.</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CA ला पाठवा</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>पाठवत आहोत…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>तुमच्या CA ला पाठवले</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>लिंक कॉपी करा</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA चा ईमेल पत्ता</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>तुमच्या CA चा ईमेल पत्ता लिहा.</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>इनव्हॉइस फाइल तयार होऊ शकली नाही.</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Drive मध्ये साइन इन आवश्यक आहे. एक ब्राउझर विंडो उघडली असेल — साइन इन पूर्ण करून पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Drive वर अपलोड होऊ शकले नाही. इंटरनेट कनेक्शन तपासा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count इनव्हॉइस · सर्व उपलब्ध इनव्हॉइस</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count इनव्हॉइस · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount इनव्हॉइस तुमच्या Google Drive मधील &quot;@fileName&quot; मध्ये निर्यात करून @caEmail सोबत शेअर केले. त्यांना लिंक ईमेल केली आहे.</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>संपूर्ण इनव्हॉइस सारांश आणि GST वस्तू तपशील तुमच्या स्वतःच्या Google Drive मध्ये एका Excel फाइलमध्ये जातात आणि फक्त तुमच्या CA सोबत खाजगीरीत्या शेअर होतात — प्रवेश फक्त त्यांनाच, आणि Google त्यांना लिंक ईमेल करते.</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>तुमचा डेटा एक्सपोर्ट करा, मग तुमचे खाते आणि या डिव्हाइसवरील डेटा कायमचा हटवा</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count ग्राहक इम्पोर्ट केले</translation>
    </message>
</context>
</TS>
