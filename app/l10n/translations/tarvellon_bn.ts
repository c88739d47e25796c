<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
    <message>
        <source>LEDGROVE  •  BUSINESS MADE SIMPLE</source>
        <translation>LEDGROVE  •  ব্যবসা এখন সহজ</translation>
    </message>
    <message>
        <source>Wallet &amp; Messages</source>
        <translation>ওয়ালেট ও মেসেজ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>নেভিগেশন</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>সাইন আউট</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>সাইডবার খুলুন</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>সাইডবার ছোট করুন</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>নেভিগেশন মেনু খুলুন</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>সাইন আউট করবেন?</translation>
    </message>
    <message>
        <source>This signs this device out of your Google account. Your business data stays on this device.</source>
        <translation>এটি এই ডিভাইসকে আপনার Google অ্যাকাউন্ট থেকে সাইন আউট করবে। আপনার ব্যবসার ডেটা এই ডিভাইসেই থাকবে।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>আরও অপশন</translation>
    </message>
    <message>
        <source>More</source>
        <translation>আরও</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>বিক্রি</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>এস্টিমেট</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>ক্রেডিট নোট</translation>
    </message>
    <message>
        <source>Debit Notes</source>
        <translation>ডেবিট নোট</translation>
    </message>
    <message>
        <source>Pro-forma Invoices</source>
        <translation>প্রো-ফর্মা ইনভয়েস</translation>
    </message>
    <message>
        <source>Delivery Challans</source>
        <translation>ডেলিভারি চালান</translation>
    </message>
    <message>
        <source>Sales Invoices</source>
        <translation>বিক্রির ইনভয়েস</translation>
    </message>
    <message>
        <source>Imported Sales Orders</source>
        <translation>ইমপোর্ট করা সেলস অর্ডার</translation>
    </message>
    <message>
        <source>Invoice PDFs</source>
        <translation>ইনভয়েস PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>গ্রাহক</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>প্রোডাক্ট</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>সাপ্লায়ার</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>পারচেজ অর্ডার</translation>
    </message>
    <message>
        <source>Purchase Invoices</source>
        <translation>কেনার ইনভয়েস</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>খরচ</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>বেতন</translation>
    </message>
    <message>
        <source>Profit &amp; Loss</source>
        <translation>লাভ ও ক্ষতি</translation>
    </message>
    <message>
        <source>GST Reports</source>
        <translation>GST রিপোর্ট</translation>
    </message>
    <message>
        <source>Payment Ledger</source>
        <translation>পেমেন্ট খাতা</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>অডিট লগ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>টেমপ্লেট</translation>
    </message>
    <message>
        <source>BUILT FOR GROWING BUSINESSES</source>
        <translation>বাড়তে থাকা ব্যবসার জন্য তৈরি</translation>
    </message>
    <message>
        <source>A clearer way to
run your business.</source>
        <translation>আপনার ব্যবসা চালানোর
সহজ উপায়।</translation>
    </message>
    <message>
        <source>Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.</source>
        <translation>বিক্রি, স্টক, পেমেন্ট আর রিপোর্ট এক জায়গায় — যাতে আপনি গ্রাহকদের দিকে মন দিতে পারেন।</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>স্টক</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>নগদ প্রবাহ</translation>
    </message>
    <message>
        <source>Opening your workspace</source>
        <translation>আপনার ওয়ার্কস্পেস খুলছে</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Your business data stays on this device.</source>
        <translation>আপনার ব্যবসার ডেটা এই ডিভাইসেই থাকে।</translation>
    </message>
    <message>
        <source>Business Profile</source>
        <translation>ব্যবসার প্রোফাইল</translation>
    </message>
    <message>
        <source>Welcome! 👋</source>
        <translation>স্বাগতম! 👋</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>আপনার ব্যবসা</translation>
    </message>
    <message>
        <source>Two quick steps and you can make your first invoice.</source>
        <translation>মাত্র দুটি সহজ ধাপ, তারপর আপনি প্রথম ইনভয়েস বানাতে পারবেন।</translation>
    </message>
    <message>
        <source>These details print on every invoice you make.</source>
        <translation>এই তথ্য আপনার প্রতিটি ইনভয়েসে ছাপা হবে।</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>ব্যবসার তথ্য</translation>
    </message>
    <message>
        <source>Name, GSTIN, address</source>
        <translation>নাম, GSTIN, ঠিকানা</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>পেমেন্টের তথ্য</translation>
    </message>
    <message>
        <source>UPI &amp; bank · optional</source>
        <translation>UPI ও ব্যাংক · ঐচ্ছিক</translation>
    </message>
    <message>
        <source>Saved on this computer. You can change it anytime in Settings.</source>
        <translation>এই কম্পিউটারে সেভ করা আছে। সেটিংসে যেকোনো সময় বদলাতে পারবেন।</translation>
    </message>
    <message>
        <source>STEP @value OF 2</source>
        <translation>ধাপ @value / 2</translation>
    </message>
    <message>
        <source>Tell us about your business</source>
        <translation>আপনার ব্যবসা সম্পর্কে বলুন</translation>
    </message>
    <message>
        <source>How do customers pay you?</source>
        <translation>গ্রাহকরা আপনাকে কীভাবে টাকা দেন?</translation>
    </message>
    <message>
        <source>This appears at the top of your invoices.</source>
        <translation>এটি আপনার ইনভয়েসের উপরে দেখা যাবে।</translation>
    </message>
    <message>
        <source>Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.</source>
        <translation>ঐচ্ছিক। ইনভয়েসে ছাপা হয় যাতে গ্রাহক সহজে টাকা দিতে পারেন। পরে যোগ করতে চাইলে ফাঁকা রাখুন।</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>ব্যবসার নাম</translation>
    </message>
    <message>
        <source>e.g. Sharma Traders</source>
        <translation>যেমন শর্মা ট্রেডার্স</translation>
    </message>
    <message>
        <source>GSTIN (optional)</source>
        <translation>GSTIN (ঐচ্ছিক)</translation>
    </message>
    <message>
        <source>Leave blank if not GST registered</source>
        <translation>GST রেজিস্টার্ড না হলে ফাঁকা রাখুন</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ফোন</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ইমেল</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>Shop / building, street, area</source>
        <translation>দোকান / বিল্ডিং, রাস্তা, এলাকা</translation>
    </message>
    <message>
        <source>City</source>
        <translation>শহর</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>পিনকোড</translation>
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
        <translation>যেমন </translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>ব্যাংক অ্যাকাউন্ট</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>ব্যাংকের নাম</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>অ্যাকাউন্ট নম্বর</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC কোড</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>শাখা</translation>
    </message>
    <message>
        <source>State</source>
        <translation>রাজ্য</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>আপনার রাজ্য বাছুন</translation>
    </message>
    <message>
        <source>Filled from your GSTIN</source>
        <translation>আপনার GSTIN থেকে ভরা হয়েছে</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>এগিয়ে যান</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>সেটআপ শেষ করুন</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>পরিবর্তন সেভ করুন</translation>
    </message>
    <message>
        <source>Invoice Preview: @invoiceNumber</source>
        <translation>ইনভয়েস প্রিভিউ: @invoiceNumber</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF সেভ করুন</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ফাইল (*.pdf)</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF পাতা</translation>
    </message>
    <message>
        <source>Page @page of @count</source>
        <translation>পাতা @page / @count</translation>
    </message>
    <message>
        <source>Preparing PDF…</source>
        <translation>PDF তৈরি হচ্ছে…</translation>
    </message>
    <message>
        <source>The PDF could not be created</source>
        <translation>PDF তৈরি করা গেল না</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>@count page(s)</source>
        <translation>@count পাতা</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>কাগজ</translation>
    </message>
    <message>
        <source>Page format</source>
        <translation>পাতার মাপ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>আড়াআড়ি (ল্যান্ডস্কেপ)</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>এভাবে সেভ করুন…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>নতুন ইনভয়েস</translation>
    </message>
    <message>
        <source>Select invoice date</source>
        <translation>ইনভয়েসের তারিখ বাছুন</translation>
    </message>
    <message>
        <source>Review Invoice</source>
        <translation>ইনভয়েস যাচাই করুন</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>আইটেম</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>দর</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>সর্বমোট</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>পেমেন্টের তথ্য</translation>
    </message>
    <message>
        <source>Amount Received</source>
        <translation>প্রাপ্ত টাকা</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>মাধ্যম</translation>
    </message>
    <message>
        <source>Update inventory levels and generate PDF.</source>
        <translation>স্টক আপডেট করুন ও PDF তৈরি করুন।</translation>
    </message>
    <message>
        <source>Confirm &amp; Save</source>
        <translation>নিশ্চিত করে সেভ করুন</translation>
    </message>
    <message>
        <source>Select Customer</source>
        <translation>গ্রাহক বাছুন</translation>
    </message>
    <message>
        <source>Search by name, phone or address...</source>
        <translation>নাম, ফোন বা ঠিকানা দিয়ে খুঁজুন...</translation>
    </message>
    <message>
        <source>No customers found</source>
        <translation>কোনো গ্রাহক পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>গ্রাহক যোগ করুন</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>নতুন যোগ করুন</translation>
    </message>
    <message>
        <source>Bill To</source>
        <translation>বিল কাকে</translation>
    </message>
    <message>
        <source>Choose the customer before adding items so tax is calculated for the right supply state.</source>
        <translation>আইটেম যোগের আগে গ্রাহক বাছুন, যাতে সঠিক রাজ্য অনুযায়ী ট্যাক্স হয়।</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>গ্রাহক</translation>
    </message>
    <message>
        <source>Place of supply</source>
        <translation>সরবরাহের স্থান</translation>
    </message>
    <message>
        <source>Search customer by name or GSTIN</source>
        <translation>নাম বা GSTIN দিয়ে গ্রাহক খুঁজুন</translation>
    </message>
    <message>
        <source>Edit quantity and price</source>
        <translation>পরিমাণ ও দাম বদলান</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>আইটেম সরান</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>করযোগ্য</translation>
    </message>
    <message>
        <source>No items added yet</source>
        <translation>এখনও কোনো আইটেম যোগ হয়নি</translation>
    </message>
    <message>
        <source>Bill to</source>
        <translation>বিল কাকে</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>যাচাই</translation>
    </message>
    <message>
        <source>Clear Items</source>
        <translation>আইটেম সরান</translation>
    </message>
    <message>
        <source>Confirm tax, total and payment before saving.</source>
        <translation>সেভ করার আগে ট্যাক্স, মোট ও পেমেন্ট যাচাই করুন।</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>সর্বমোট</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>ইনভয়েসের তারিখ</translation>
    </message>
    <message>
        <source>Preview Invoice</source>
        <translation>ইনভয়েস প্রিভিউ</translation>
    </message>
    <message>
        <source>Generate Invoice</source>
        <translation>ইনভয়েস তৈরি করুন</translation>
    </message>
    <message>
        <source>Saving will update inventory and open the invoice preview.</source>
        <translation>সেভ করলে স্টক আপডেট হবে এবং ইনভয়েস প্রিভিউ খুলবে।</translation>
    </message>
    <message>
        <source>Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.</source>
        <translation>আইটেম খুঁজুন, পরিমাণ ও GST সহ দাম নিশ্চিত করুন, তারপর ইনভয়েসে যোগ করুন।</translation>
    </message>
    <message>
        <source>Product or service</source>
        <translation>প্রোডাক্ট বা সার্ভিস</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Selling Price (Incl. GST)</source>
        <translation>বিক্রয় মূল্য (GST সহ)</translation>
    </message>
    <message>
        <source>Selling Price</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Price Incl. GST</source>
        <translation>দাম GST সহ</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>দাম</translation>
    </message>
    <message>
        <source>Enter per-unit price including tax</source>
        <translation>ট্যাক্স সহ প্রতি ইউনিটের দাম দিন</translation>
    </message>
    <message>
        <source>Enter per-unit price</source>
        <translation>প্রতি ইউনিটের দাম দিন</translation>
    </message>
    <message>
        <source>Per unit with tax</source>
        <translation>প্রতি ইউনিট, ট্যাক্স সহ</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>প্রতি ইউনিট</translation>
    </message>
    <message>
        <source>Amount should include GST</source>
        <translation>টাকায় GST ধরা থাকতে হবে</translation>
    </message>
    <message>
        <source>Incl. GST</source>
        <translation>GST সহ</translation>
    </message>
    <message>
        <source>Add Line Item</source>
        <translation>লাইন আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>GST + CESS</source>
        <translation>GST + CESS</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>লাইনের মোট</translation>
    </message>
    <message>
        <source>Taxable: @money</source>
        <translation>করযোগ্য: @money</translation>
    </message>
    <message>
        <source>Total: @money</source>
        <translation>মোট: @money</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>আইটেম বাছুন</translation>
    </message>
    <message>
        <source>Search item...</source>
        <translation>আইটেম খুঁজুন...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>কোনো আইটেম পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Edit Line Item</source>
        <translation>লাইন আইটেম বদলান</translation>
    </message>
    <message>
        <source>Price per unit (Incl. GST)</source>
        <translation>প্রতি ইউনিটের দাম (GST সহ)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>প্রতি ইউনিটের দাম</translation>
    </message>
    <message>
        <source>Updated line total</source>
        <translation>লাইনের নতুন মোট</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>আইটেম আপডেট করুন</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>তৈরি করুন</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>আগের মাস</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>পরের মাস</translation>
    </message>
    <message>
        <source>No date chosen</source>
        <translation>কোনো তারিখ বাছা হয়নি</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Collect Payment</source>
        <translation>পেমেন্ট নিন</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>বাকি টাকা</translation>
    </message>
    <message>
        <source>Amount to Pay</source>
        <translation>দেওয়ার টাকা</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>পেমেন্টের মাধ্যম</translation>
    </message>
    <message>
        <source>Reference (Optional)</source>
        <translation>রেফারেন্স (ঐচ্ছিক)</translation>
    </message>
    <message>
        <source>e.g. UPI ID, Check No.</source>
        <translation>যেমন UPI ID, চেক নং</translation>
    </message>
    <message>
        <source>After this payment the invoice will be marked Paid.</source>
        <translation>এই পেমেন্টের পর ইনভয়েসটি &apos;পরিশোধিত&apos; হবে।</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>গ্রাহক বদলান</translation>
    </message>
    <message>
        <source>Customer / Company Name</source>
        <translation>গ্রাহক / কোম্পানির নাম</translation>
    </message>
    <message>
        <source>GSTIN (Optional)</source>
        <translation>GSTIN (ঐচ্ছিক)</translation>
    </message>
    <message>
        <source>Billing State</source>
        <translation>বিলিং রাজ্য</translation>
    </message>
    <message>
        <source>Select state</source>
        <translation>রাজ্য বাছুন</translation>
    </message>
    <message>
        <source>Billing Address</source>
        <translation>বিলিং ঠিকানা</translation>
    </message>
    <message>
        <source>6 digits, numbers only</source>
        <translation>6 অঙ্ক, শুধু সংখ্যা</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>আপডেট করুন</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>তৈরি করুন</translation>
    </message>
    <message>
        <source>Bill of Supply</source>
        <translation>বিল অফ সাপ্লাই</translation>
    </message>
    <message>
        <source>Tax Invoice</source>
        <translation>ট্যাক্স ইনভয়েস</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>এস্টিমেট</translation>
    </message>
    <message>
        <source>Proforma Invoice</source>
        <translation>প্রোফর্মা ইনভয়েস</translation>
    </message>
    <message>
        <source>Delivery Challan</source>
        <translation>ডেলিভারি চালান</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>ক্রেডিট নোট</translation>
    </message>
    <message>
        <source>Debit Note</source>
        <translation>ডেবিট নোট</translation>
    </message>
    <message>
        <source>Please select a customer first.</source>
        <translation>অনুগ্রহ করে আগে গ্রাহক বাছুন।</translation>
    </message>
    <message>
        <source>Quantity must be greater than zero.</source>
        <translation>পরিমাণ শূন্যের বেশি হতে হবে।</translation>
    </message>
    <message>
        <source>Quantity and price must be greater than zero.</source>
        <translation>পরিমাণ ও দাম শূন্যের বেশি হতে হবে।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName. The invoice already contains @value @unitOfMeasure2.</source>
        <translation>@itemName-এর মাত্র @currentStock @unitOfMeasure আছে। ইনভয়েসে আগে থেকেই @value @unitOfMeasure2 আছে।</translation>
    </message>
    <message>
        <source>@itemName quantity was merged into the existing line.</source>
        <translation>@itemName-এর পরিমাণ আগের লাইনে যোগ করা হয়েছে।</translation>
    </message>
    <message>
        <source>The original item could not be found.</source>
        <translation>মূল আইটেমটি পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for @itemName.</source>
        <translation>@itemName-এর মাত্র @currentStock @unitOfMeasure আছে।</translation>
    </message>
    <message>
        <source>Please wait until your invoices have loaded.</source>
        <translation>ইনভয়েস লোড হওয়া পর্যন্ত অপেক্ষা করুন।</translation>
    </message>
    <message>
        <source>Please wait until the current save has finished.</source>
        <translation>চলতি সেভ শেষ হওয়া পর্যন্ত অপেক্ষা করুন।</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved, but the list could not be refreshed: @e</source>
        <translation>ইনভয়েস @invoiceNumber সেভ হয়েছে, কিন্তু তালিকা রিফ্রেশ করা গেল না: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved, but the list could not be refreshed: @e</source>
        <translation>@type @docNumber সেভ হয়েছে, কিন্তু তালিকা রিফ্রেশ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Cannot save empty invoice or without customer</source>
        <translation>খালি বা গ্রাহক ছাড়া ইনভয়েস সেভ করা যায় না</translation>
    </message>
    <message>
        <source>Please enter a valid amount</source>
        <translation>সঠিক টাকার অঙ্ক দিন</translation>
    </message>
    <message>
        <source>Failed to save invoice: @e</source>
        <translation>ইনভয়েস সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber saved</source>
        <translation>ইনভয়েস @invoiceNumber সেভ হয়েছে</translation>
    </message>
    <message>
        <source>Cannot save empty document or without customer</source>
        <translation>খালি বা গ্রাহক ছাড়া ডকুমেন্ট সেভ করা যায় না</translation>
    </message>
    <message>
        <source>Failed to save document: @e</source>
        <translation>ডকুমেন্ট সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>@type @docNumber saved</source>
        <translation>@type @docNumber সেভ হয়েছে</translation>
    </message>
    <message>
        <source>Failed to update invoice: @e</source>
        <translation>ইনভয়েস আপডেট করা গেল না: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber updated</source>
        <translation>ইনভয়েস @invoiceNumber আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Only estimates, proforma invoices and delivery challans can be converted</source>
        <translation>শুধু এস্টিমেট, প্রোফর্মা ইনভয়েস ও ডেলিভারি চালান রূপান্তর করা যায়</translation>
    </message>
    <message>
        <source>This document has already been converted</source>
        <translation>এই ডকুমেন্টটি আগেই রূপান্তর করা হয়েছে</translation>
    </message>
    <message>
        <source>Customer not found for this document</source>
        <translation>এই ডকুমেন্টের গ্রাহক পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Conversion failed: @e</source>
        <translation>রূপান্তর করা গেল না: @e</translation>
    </message>
    <message>
        <source>Customer or company profile not found</source>
        <translation>গ্রাহক বা কোম্পানি প্রোফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Failed to duplicate invoice: @e</source>
        <translation>ইনভয়েসের কপি তৈরি করা গেল না: @e</translation>
    </message>
    <message>
        <source>Duplicated as @docNumber</source>
        <translation>@docNumber নামে কপি তৈরি হয়েছে</translation>
    </message>
    <message>
        <source>Failed to cancel invoice: @e</source>
        <translation>ইনভয়েস বাতিল করা গেল না: @e</translation>
    </message>
    <message>
        <source>No active company profile</source>
        <translation>কোনো সক্রিয় কোম্পানি প্রোফাইল নেই</translation>
    </message>
    <message>
        <source>Imported order has no items</source>
        <translation>ইমপোর্ট করা অর্ডারে কোনো আইটেম নেই</translation>
    </message>
    <message>
        <source>Failed to create invoice from imported order: @e</source>
        <translation>ইমপোর্ট করা অর্ডার থেকে ইনভয়েস তৈরি করা গেল না: @e</translation>
    </message>
    <message>
        <source>Invoice @docNumber created from imported order</source>
        <translation>ইমপোর্ট করা অর্ডার থেকে ইনভয়েস @docNumber তৈরি হয়েছে</translation>
    </message>
    <message>
        <source>Failed to update compliance details: @e</source>
        <translation>কমপ্লায়েন্সের তথ্য আপডেট করা গেল না: @e</translation>
    </message>
    <message>
        <source>Compliance details updated</source>
        <translation>কমপ্লায়েন্সের তথ্য আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Failed to delete invoice: @e</source>
        <translation>ইনভয়েস মুছে ফেলা গেল না: @e</translation>
    </message>
    <message>
        <source>The list could not be refreshed: @e</source>
        <translation>তালিকা রিফ্রেশ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Invoice @invoiceNumber has been deleted and stock restored</source>
        <translation>ইনভয়েস @invoiceNumber মুছে ফেলা হয়েছে এবং স্টক ফেরত এসেছে</translation>
    </message>
    <message>
        <source>Failed to record payment: @e</source>
        <translation>পেমেন্ট লেখা গেল না: @e</translation>
    </message>
    <message>
        <source>Payment recorded, but the list could not be refreshed: @e</source>
        <translation>পেমেন্ট লেখা হয়েছে, কিন্তু তালিকা রিফ্রেশ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Payment of ₹@amount recorded successfully</source>
        <translation>₹@amount পেমেন্ট লেখা হয়েছে</translation>
    </message>
    <message>
        <source>Nothing is owed on open invoices</source>
        <translation>খোলা ইনভয়েসে কোনো বাকি নেই</translation>
    </message>
    <message>
        <source>Failed to record customer payment: @e</source>
        <translation>গ্রাহকের পেমেন্ট লেখা গেল না: @e</translation>
    </message>
    <message>
        <source>Failed to save customer: @e</source>
        <translation>গ্রাহক সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Failed to save item: @e</source>
        <translation>আইটেম সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Customer added successfully</source>
        <translation>গ্রাহক যোগ হয়েছে</translation>
    </message>
    <message>
        <source>Customer updated successfully</source>
        <translation>গ্রাহক আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>This customer has @count invoice(s). Delete invoices first.</source>
        <translation>এই গ্রাহকের @count টি ইনভয়েস আছে। আগে ইনভয়েস মুছুন।</translation>
    </message>
    <message>
        <source>Customer removed successfully</source>
        <translation>গ্রাহক সরানো হয়েছে</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>আইটেম যোগ হয়েছে</translation>
    </message>
    <message>
        <source>Item updated successfully</source>
        <translation>আইটেম আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>This item is used in @count invoice line(s). Remove from invoices first.</source>
        <translation>এই আইটেমটি @count টি ইনভয়েস লাইনে আছে। আগে ইনভয়েস থেকে সরান।</translation>
    </message>
    <message>
        <source>Item removed successfully</source>
        <translation>আইটেম সরানো হয়েছে</translation>
    </message>
    <message>
        <source>Current stock for @itemName is now @newStock</source>
        <translation>@itemName-এর স্টক এখন @newStock</translation>
    </message>
    <message>
        <source>@fieldName is required</source>
        <translation>@fieldName দিতে হবে</translation>
    </message>
    <message>
        <source>State is required</source>
        <translation>রাজ্য দিতে হবে</translation>
    </message>
    <message>
        <source>Enter a valid GST state code</source>
        <translation>সঠিক GST রাজ্য কোড দিন</translation>
    </message>
    <message>
        <source>Enter a valid 15-character GSTIN</source>
        <translation>সঠিক 15 অক্ষরের GSTIN দিন</translation>
    </message>
    <message>
        <source>GSTIN has an invalid state code</source>
        <translation>GSTIN-এ রাজ্য কোড ভুল</translation>
    </message>
    <message>
        <source>GSTIN state code must match billing state</source>
        <translation>GSTIN-এর রাজ্য কোড বিলিং রাজ্যের সাথে মিলতে হবে</translation>
    </message>
    <message>
        <source>Enter a valid 10-digit Indian mobile number</source>
        <translation>সঠিক 10 অঙ্কের ভারতীয় মোবাইল নম্বর দিন</translation>
    </message>
    <message>
        <source>Enter a valid 6-digit pincode</source>
        <translation>সঠিক 6 অঙ্কের পিনকোড দিন</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>সঠিক ইমেল ঠিকানা দিন</translation>
    </message>
    <message>
        <source>HSN/SAC must be 4, 6, or 8 digits</source>
        <translation>HSN/SAC 4, 6 বা 8 অঙ্কের হতে হবে</translation>
    </message>
    <message>
        <source>Enter a valid UPI ID</source>
        <translation>সঠিক UPI ID দিন</translation>
    </message>
    <message>
        <source>Enter a valid IFSC code</source>
        <translation>সঠিক IFSC কোড দিন</translation>
    </message>
    <message>
        <source>@fieldName must be a valid percentage</source>
        <translation>@fieldName সঠিক শতাংশ হতে হবে</translation>
    </message>
    <message>
        <source>@fieldName must be between 0 and 100</source>
        <translation>@fieldName 0 থেকে 100-এর মধ্যে হতে হবে</translation>
    </message>
    <message>
        <source>@fieldName must be a valid number</source>
        <translation>@fieldName সঠিক সংখ্যা হতে হবে</translation>
    </message>
    <message>
        <source>@fieldName cannot be negative</source>
        <translation>@fieldName ঋণাত্মক হতে পারে না</translation>
    </message>
    <message>
        <source>@fieldName must be greater than zero</source>
        <translation>@fieldName শূন্যের বেশি হতে হবে</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>হোম</translation>
    </message>
    <message>
        <source>Today at a glance</source>
        <translation>আজকের এক নজরে</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>বিল</translation>
    </message>
    <message>
        <source>Invoices, estimates, challans</source>
        <translation>ইনভয়েস, এস্টিমেট, চালান</translation>
    </message>
    <message>
        <source>Who owes you</source>
        <translation>কার কাছে কত বাকি</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>আইটেম ও স্টক</translation>
    </message>
    <message>
        <source>Products, prices, stock</source>
        <translation>প্রোডাক্ট, দাম, স্টক</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>কেনাকাটা</translation>
    </message>
    <message>
        <source>Suppliers and their bills</source>
        <translation>সাপ্লায়ার ও তাদের বিল</translation>
    </message>
    <message>
        <source>Expenses &amp; salary</source>
        <translation>খরচ ও বেতন</translation>
    </message>
    <message>
        <source>Shop costs and staff pay</source>
        <translation>দোকানের খরচ ও কর্মীদের বেতন</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>রিপোর্ট</translation>
    </message>
    <message>
        <source>GST, profit, payments</source>
        <translation>GST, লাভ, পেমেন্ট</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>মেসেজ</translation>
    </message>
    <message>
        <source>WhatsApp reminders, wallet</source>
        <translation>WhatsApp রিমাইন্ডার, ওয়ালেট</translation>
    </message>
    <message>
        <source>Business, templates, backup</source>
        <translation>ব্যবসা, টেমপ্লেট, ব্যাকআপ</translation>
    </message>
    <message>
        <source>My Business</source>
        <translation>আমার ব্যবসা</translation>
    </message>
    <message>
        <source>GST not configured</source>
        <translation>GST সেট করা নেই</translation>
    </message>
    <message>
        <source>GST unregistered</source>
        <translation>GST রেজিস্টার্ড নয়</translation>
    </message>
    <message>
        <source>Sign out failed: @e</source>
        <translation>সাইন আউট করা গেল না: @e</translation>
    </message>
    <message>
        <source>Some data could not be loaded: @e</source>
        <translation>কিছু ডেটা লোড করা গেল না: @e</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>ওয়ার্কস্পেস লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Could not open your workspace: @e</source>
        <translation>আপনার ওয়ার্কস্পেস খোলা গেল না: @e</translation>
    </message>
    <message>
        <source>@label is required</source>
        <translation>@label দিতে হবে</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>সঠিক ইমেল দিন</translation>
    </message>
    <message>
        <source>Pincode must be 6 digits</source>
        <translation>পিনকোড 6 অঙ্কের হতে হবে</translation>
    </message>
    <message>
        <source>UPI ID looks like name@bank</source>
        <translation>UPI ID দেখতে এমন: name@bank</translation>
    </message>
    <message>
        <source>IFSC must be 11 characters</source>
        <translation>IFSC 11 অক্ষরের হতে হবে</translation>
    </message>
    <message>
        <source>Business name and state are required.</source>
        <translation>ব্যবসার নাম ও রাজ্য দিতে হবে।</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>সব তৈরি!</translation>
    </message>
    <message>
        <source>Profile saved successfully.</source>
        <translation>প্রোফাইল সেভ হয়েছে।</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF খোলা গেল না</translation>
    </message>
    <message>
        <source>Failed to print: @e</source>
        <translation>প্রিন্ট করা গেল না: @e</translation>
    </message>
    <message>
        <source>Failed to save PDF: @e</source>
        <translation>PDF সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>সেভ করার কিছু নেই</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>কোনো ফাইল বাছা হয়নি</translation>
    </message>
    <message>
        <source>PDF saved to @path</source>
        <translation>PDF এখানে সেভ হয়েছে: @path</translation>
    </message>
    <message>
        <source>Phone not provided</source>
        <translation>ফোন দেওয়া নেই</translation>
    </message>
    <message>
        <source>Address not provided</source>
        <translation>ঠিকানা দেওয়া নেই</translation>
    </message>
    <message>
        <source>Unregistered • @billingStateCode</source>
        <translation>আনরেজিস্টার্ড • @billingStateCode</translation>
    </message>
    <message>
        <source>Qty: @quantity</source>
        <translation>পরিমাণ: @quantity</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotal</source>
        <translation>মোট: ₹@lineTotal</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableValue</source>
        <translation>করযোগ্য: ₹@taxableValue</translation>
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
        <translation>খসড়া @invoiceNumber</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>গ্রাহক বাছা হয়েছে</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>কোনো গ্রাহক নেই</translation>
    </message>
    <message>
        <source>Select a customer to continue</source>
        <translation>এগোতে গ্রাহক বাছুন</translation>
    </message>
    <message>
        <source>Select a customer and add items</source>
        <translation>গ্রাহক বাছুন ও আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Add at least one item</source>
        <translation>অন্তত একটি আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Select customer</source>
        <translation>গ্রাহক বাছুন</translation>
    </message>
    <message>
        <source>Intrastate transaction</source>
        <translation>রাজ্যের ভেতরে লেনদেন</translation>
    </message>
    <message>
        <source>Interstate transaction</source>
        <translation>আন্তঃরাজ্য লেনদেন</translation>
    </message>
    <message>
        <source>Your business has no GSTIN, so no GST is added to this bill.</source>
        <translation>আপনার ব্যবসার GSTIN নেই, তাই এই বিলে GST যোগ হবে না।</translation>
    </message>
    <message>
        <source>CGST and SGST will be applied for this invoice.</source>
        <translation>এই ইনভয়েসে CGST ও SGST লাগবে।</translation>
    </message>
    <message>
        <source>IGST will be applied for this invoice.</source>
        <translation>এই ইনভয়েসে IGST লাগবে।</translation>
    </message>
    <message>
        <source>No GST</source>
        <translation>GST নেই</translation>
    </message>
    <message>
        <source>CGST + SGST</source>
        <translation>CGST + SGST</translation>
    </message>
    <message>
        <source>Unregistered</source>
        <translation>আনরেজিস্টার্ড</translation>
    </message>
    <message>
        <source>GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place of supply.</source>
        <translation>GSTIN-এর রাজ্য কোড (@gstin) বিলিং রাজ্যের (@billingStateCode) সাথে মিলছে না। সরবরাহের স্থান যাচাই করুন।</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>উপমোট</translation>
    </message>
    <message>
        <source>Subtotal (Taxable)</source>
        <translation>উপমোট (করযোগ্য)</translation>
    </message>
    <message>
        <source>Total CGST</source>
        <translation>মোট CGST</translation>
    </message>
    <message>
        <source>Total SGST</source>
        <translation>মোট SGST</translation>
    </message>
    <message>
        <source>Total IGST</source>
        <translation>মোট IGST</translation>
    </message>
    <message>
        <source>Total CESS</source>
        <translation>মোট CESS</translation>
    </message>
    <message>
        <source>Round Off</source>
        <translation>রাউন্ড অফ</translation>
    </message>
    <message>
        <source>@invoiceItems item on @invoiceNumber</source>
        <translation>@invoiceNumber-এ @invoiceItems টি আইটেম</translation>
    </message>
    <message>
        <source>@invoiceItems items on @invoiceNumber</source>
        <translation>@invoiceNumber-এ @invoiceItems টি আইটেম</translation>
    </message>
    <message>
        <source>Select a customer</source>
        <translation>গ্রাহক বাছুন</translation>
    </message>
    <message>
        <source>Line items added</source>
        <translation>লাইন আইটেম যোগ হয়েছে</translation>
    </message>
    <message>
        <source>@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure</source>
        <translation>@money GST সহ | @gstRate% GST | স্টক @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>@money | Stock @currentStock @unitOfMeasure</source>
        <translation>@money | স্টক @currentStock @unitOfMeasure</translation>
    </message>
    <message>
        <source>Select item</source>
        <translation>আইটেম বাছুন</translation>
    </message>
    <message>
        <source> incl. GST</source>
        <translation> GST সহ</translation>
    </message>
    <message>
        <source>@gstRate% GST</source>
        <translation>@gstRate% GST</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available for this item.</source>
        <translation>এই আইটেমের মাত্র @currentStock @unitOfMeasure আছে।</translation>
    </message>
    <message>
        <source>Only @currentStock @unitOfMeasure available</source>
        <translation>মাত্র @currentStock @unitOfMeasure আছে</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>প্রযোজ্য নয়</translation>
    </message>
    <message>
        <source>Invoice #</source>
        <translation>ইনভয়েস নং</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>ইনভয়েসের তারিখ</translation>
    </message>
    <message>
        <source>Place of Supply</source>
        <translation>সরবরাহের স্থান</translation>
    </message>
    <message>
        <source>January</source>
        <translation>জানুয়ারি</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ফেব্রুয়ারি</translation>
    </message>
    <message>
        <source>March</source>
        <translation>মার্চ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>এপ্রিল</translation>
    </message>
    <message>
        <source>May</source>
        <translation>মে</translation>
    </message>
    <message>
        <source>June</source>
        <translation>জুন</translation>
    </message>
    <message>
        <source>July</source>
        <translation>জুলাই</translation>
    </message>
    <message>
        <source>August</source>
        <translation>আগস্ট</translation>
    </message>
    <message>
        <source>September</source>
        <translation>সেপ্টেম্বর</translation>
    </message>
    <message>
        <source>October</source>
        <translation>অক্টোবর</translation>
    </message>
    <message>
        <source>November</source>
        <translation>নভেম্বর</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ডিসেম্বর</translation>
    </message>
    <message>
        <source>Full amount</source>
        <translation>পুরো টাকা</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>অর্ধেক</translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation>পেমেন্ট লিখুন</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>লিখুন</translation>
    </message>
    <message>
        <source>Upi</source>
        <translation>UPI</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>ব্যাংক ট্রান্সফার</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>নগদ</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>ক্রেডিট কার্ড</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>চেক</translation>
    </message>
    <message>
        <source>Amount exceeds balance due</source>
        <translation>টাকার অঙ্ক বাকির চেয়ে বেশি</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>গ্রাহকের নাম</translation>
    </message>
    <message>
        <source>A customer with the same name and phone already exists.</source>
        <translation>একই নাম ও ফোনের গ্রাহক আগে থেকেই আছে।</translation>
    </message>
    <message>
        <source>App language: @language</source>
        <translation>অ্যাপের ভাষা: @language</translation>
    </message>
    <message>
        <source>App language: @language (@english)</source>
        <translation>অ্যাপের ভাষা: @language (@english)</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>আপডেট পাওয়া যাচ্ছে</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>নতুন কী আছে</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>পরে</translation>
    </message>
    <message>
        <source>Download Manually</source>
        <translation>নিজে ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>আপডেট ইনস্টল করুন</translation>
    </message>
    <message>
        <source>You are already on the latest version.</source>
        <translation>আপনি ইতিমধ্যে নতুন সংস্করণে আছেন।</translation>
    </message>
    <message>
        <source>Could not download the update. Please try downloading manually.</source>
        <translation>আপডেট ডাউনলোড করা যায়নি। অনুগ্রহ করে নিজে ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>Sign-in did not complete. Check your internet connection and try again.</source>
        <translation>সাইন-ইন সম্পূর্ণ হয়নি। ইন্টারনেট সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Signed in, but the workspace could not be opened: @e</source>
        <translation>সাইন ইন হয়েছে, কিন্তু ওয়ার্কস্পেস খোলা যায়নি: @e</translation>
    </message>
    <message>
        <source>Tarvellon is already open with this data file.</source>
        <translation>এই ডেটা ফাইল নিয়ে Tarvellon আগে থেকেই খোলা আছে।</translation>
    </message>
    <message>
        <source>This data file was made by a newer version of Tarvellon (schema @version). Please update Tarvellon.</source>
        <translation>এই ডেটা ফাইলটি Tarvellon-এর নতুন সংস্করণে তৈরি (স্কিমা @version)। অনুগ্রহ করে Tarvellon আপডেট করুন।</translation>
    </message>
    <message>
        <source>The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.</source>
        <translation>ডেটা ফাইল @path নষ্ট হয়ে গেছে, তাই Tarvellon এটি খুলবে না। ফাইলে কোনো পরিবর্তন করা হয়নি।</translation>
    </message>
    <message>
        <source>The data file @path cannot be written to: the file or its folder is read-only.</source>
        <translation>ডেটা ফাইল @path-এ লেখা যাচ্ছে না: ফাইল বা তার ফোল্ডার শুধু পড়ার জন্য।</translation>
    </message>
    <message>
        <source>Please choose a valid date</source>
        <translation>অনুগ্রহ করে সঠিক তারিখ বেছে নিন</translation>
    </message>
    <message>
        <source>This document no longer exists</source>
        <translation>এই নথিটি আর নেই</translation>
    </message>
    <message>
        <source>Your data could not be loaded, so saving is paused: @e</source>
        <translation>আপনার ডেটা লোড করা যায়নি, তাই সেভ করা বন্ধ রাখা হয়েছে: @e</translation>
    </message>
    <message>
        <source>A line has an invalid quantity, price or amount</source>
        <translation>একটি লাইনে পরিমাণ, দাম বা টাকার অঙ্ক ভুল আছে</translation>
    </message>
    <message>
        <source>The document totals are not valid</source>
        <translation>নথির মোট অঙ্কগুলো সঠিক নয়</translation>
    </message>
    <message>
        <source>This customer no longer exists</source>
        <translation>এই গ্রাহক আর নেই</translation>
    </message>
    <message>
        <source>This item no longer exists</source>
        <translation>এই আইটেমটি আর নেই</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <translation>অনুগ্রহ করে গ্রাহকের নাম লিখুন</translation>
    </message>
    <message>
        <source>Please enter the item&apos;s name</source>
        <translation>অনুগ্রহ করে আইটেমের নাম লিখুন</translation>
    </message>
    <message>
        <source>GST and cess rates must be between 0 and 100</source>
        <translation>GST ও সেসের হার 0 থেকে 100-এর মধ্যে হতে হবে</translation>
    </message>
    <message>
        <source>Please enter valid prices and stock levels</source>
        <translation>অনুগ্রহ করে সঠিক দাম ও স্টকের পরিমাণ লিখুন</translation>
    </message>
    <message>
        <source>@count product/item(s) exported</source>
        <translation>@count টি প্রোডাক্ট/আইটেম এক্সপোর্ট হয়েছে</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows)</source>
        <translation>@count টি সারি বাদ: @invalid টি ভুল (সারি @rows)</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @invalid invalid (rows @rows), @present already present</source>
        <translation>@count টি সারি বাদ: @invalid টি ভুল (সারি @rows), @present টি আগে থেকেই আছে</translation>
    </message>
    <message>
        <source>@count row(s) skipped: @present already present</source>
        <translation>@count টি সারি বাদ: @present টি আগে থেকেই আছে</translation>
    </message>
    <message>
        <source>@currentInvoiceCount invoice(s) ready for export</source>
        <translation>@currentInvoiceCount টি ইনভয়েস এক্সপোর্টের জন্য তৈরি</translation>
    </message>
    <message>
        <source>@file cannot be opened: @reason</source>
        <translation>@file খোলা গেল না: @reason</translation>
    </message>
    <message>
        <source>@file does not exist</source>
        <translation>@file নেই</translation>
    </message>
    <message>
        <source>@file has no part @part</source>
        <translation>@file এ @part অংশ নেই</translation>
    </message>
    <message>
        <source>@file has no sheet @index</source>
        <translation>@file এ শিট @index নেই</translation>
    </message>
    <message>
        <source>@file has no sheets</source>
        <translation>@file এ কোনো শিট নেই</translation>
    </message>
    <message>
        <source>@file holds more than @limit zip entries</source>
        <translation>@file এ @limit টির বেশি zip এন্ট্রি আছে</translation>
    </message>
    <message>
        <source>@file is an old .xls workbook: save it as .xlsx and import again</source>
        <translation>@file পুরোনো .xls ওয়ার্কবুক: এটি .xlsx হিসেবে সেভ করে আবার ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>@file is encrypted</source>
        <translation>@file পাসওয়ার্ড দিয়ে বন্ধ</translation>
    </message>
    <message>
        <source>@file is larger than @limit MiB</source>
        <translation>@file @limit MiB এর চেয়ে বড়</translation>
    </message>
    <message>
        <source>@file is not an .xlsx workbook or is damaged (@reason)</source>
        <translation>@file .xlsx ওয়ার্কবুক নয় বা নষ্ট (@reason)</translation>
    </message>
    <message>
        <source>@file is too large to read</source>
        <translation>@file পড়ার জন্য খুব বড়</translation>
    </message>
    <message>
        <source>@file names a sheet &quot;@sheet&quot; that has no part</source>
        <translation>@file এ &quot;@sheet&quot; শিটের নাম আছে, কিন্তু তার অংশ নেই</translation>
    </message>
    <message>
        <source>@file uses a compression method other than store or deflate</source>
        <translation>@file এ store বা deflate ছাড়া অন্য compression পদ্ধতি আছে</translation>
    </message>
    <message>
        <source>@filteredInvoices invoice(s) exported to:

@filePath</source>
        <translation>@filteredInvoices টি ইনভয়েস এখানে এক্সপোর্ট হয়েছে:

@filePath</translation>
    </message>
    <message>
        <source>@part cannot be read: @reason</source>
        <translation>@part পড়া গেল না: @reason</translation>
    </message>
    <message>
        <source>@part contains a DOCTYPE, which workbooks never have</source>
        <translation>@part এ DOCTYPE আছে, যা ওয়ার্কবুকে কখনো থাকে না</translation>
    </message>
    <message>
        <source>@part ends before its last element: the file is truncated</source>
        <translation>@part শেষ অংশের আগেই শেষ: ফাইলটি অসম্পূর্ণ</translation>
    </message>
    <message>
        <source>@part holds a single text over @limit MiB</source>
        <translation>@part এ একটি টেক্সট @limit MiB এর চেয়ে বড়</translation>
    </message>
    <message>
        <source>@part inflates past @limit MiB</source>
        <translation>@part খুললে @limit MiB ছাড়িয়ে যায়</translation>
    </message>
    <message>
        <source>@part: @reason (line @line)</source>
        <translation>@part: @reason (লাইন @line)</translation>
    </message>
    <message>
        <source>@place holds more than @limit cells</source>
        <translation>@place এ @limit টির বেশি সেল আছে</translation>
    </message>
    <message>
        <source>@place: cell @cell is beyond XFD1048576</source>
        <translation>@place: সেল @cell, XFD1048576 এর বাইরে</translation>
    </message>
    <message>
        <source>@value is not a number</source>
        <translation>@value সংখ্যা নয়</translation>
    </message>
    <message>
        <source>All available invoices</source>
        <translation>সব উপলব্ধ ইনভয়েস</translation>
    </message>
    <message>
        <source>An unexpected error occurred: @e</source>
        <translation>অপ্রত্যাশিত ত্রুটি হয়েছে: @e</translation>
    </message>
    <message>
        <source>Another import is still running</source>
        <translation>আরেকটি ইমপোর্ট এখনও চলছে</translation>
    </message>
    <message>
        <source>Cannot create the folder @path</source>
        <translation>@path ফোল্ডার তৈরি করা গেল না</translation>
    </message>
    <message>
        <source>Choose a custom date range</source>
        <translation>নিজের তারিখের সীমা বেছে নিন</translation>
    </message>
    <message>
        <source>Choose all invoices, this calendar week, this month, or a custom date range.</source>
        <translation>সব ইনভয়েস, এই সপ্তাহ, এই মাস অথবা নিজের তারিখের সীমা বেছে নিন।</translation>
    </message>
    <message>
        <source>Document @number, column &quot;@column&quot;: @problem</source>
        <translation>নথি @number, কলাম &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Edit custom range</source>
        <translation>সীমা বদলান</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>শেষ তারিখ</translation>
    </message>
    <message>
        <source>Export Invoices</source>
        <translation>ইনভয়েস এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Export Period</source>
        <translation>এক্সপোর্টের সময়কাল</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>এক্সপোর্ট সফল</translation>
    </message>
    <message>
        <source>Export invoice summaries and GST item details to Excel</source>
        <translation>ইনভয়েসের সারাংশ ও GST আইটেমের বিবরণ Excel এ এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export to Excel (.xlsx)</source>
        <translation>Excel (.xlsx) এ এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Failed to generate Excel file: @e</source>
        <translation>Excel ফাইল তৈরি করা গেল না: @e</translation>
    </message>
    <message>
        <source>Failed to generate template: @e</source>
        <translation>টেমপ্লেট তৈরি করা গেল না: @e</translation>
    </message>
    <message>
        <source>Generating Excel...</source>
        <translation>Excel তৈরি হচ্ছে...</translation>
    </message>
    <message>
        <source>Import failed: @e</source>
        <translation>ইমপোর্ট হয়নি: @e</translation>
    </message>
    <message>
        <source>No customers available to export</source>
        <translation>এক্সপোর্ট করার মতো কোনো গ্রাহক নেই</translation>
    </message>
    <message>
        <source>No documents folder</source>
        <translation>ডকুমেন্টস ফোল্ডার নেই</translation>
    </message>
    <message>
        <source>No invoices found for @selectedPreset</source>
        <translation>@selectedPreset এর জন্য কোনো ইনভয়েস নেই</translation>
    </message>
    <message>
        <source>No products/items available to export</source>
        <translation>এক্সপোর্ট করার মতো কোনো প্রোডাক্ট/আইটেম নেই</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>মেমরি যথেষ্ট নয়</translation>
    </message>
    <message>
        <source>Row @row, column &quot;@column&quot;: @problem</source>
        <translation>সারি @row, কলাম &quot;@column&quot;: @problem</translation>
    </message>
    <message>
        <source>Select date range</source>
        <translation>তারিখের সীমা বেছে নিন</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;</source>
        <translation>শিট &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>Sheet &quot;@sheet&quot;, cell @cell: @problem</source>
        <translation>শিট &quot;@sheet&quot;, সেল @cell: @problem</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>শুরুর তারিখ</translation>
    </message>
    <message>
        <source>The period holds @count invoice lines; one sheet holds at most 1,048,575. Export a shorter period.</source>
        <translation>এই সময়ে @count টি ইনভয়েস লাইন আছে; একটি শিটে সর্বোচ্চ 1,048,575 টি ধরে। ছোট সময় এক্সপোর্ট করুন।</translation>
    </message>
    <message>
        <source>The workbook came out empty</source>
        <translation>ওয়ার্কবুক খালি তৈরি হয়েছে</translation>
    </message>
    <message>
        <source>cell @cell</source>
        <translation>সেল @cell</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>অস্থায়ী ফোল্ডার নেই</translation>
    </message>
    <message>
        <source>shared string @index does not exist</source>
        <translation>শেয়ার করা টেক্সট @index নেই</translation>
    </message>
    <message>
        <source>sheet &quot;@sheet&quot;</source>
        <translation>শিট &quot;@sheet&quot;</translation>
    </message>
    <message>
        <source>the amount is not a finite number</source>
        <translation>টাকার অঙ্ক সঠিক সংখ্যা নয়</translation>
    </message>
    <message>
        <source>the text is longer than 32,767 characters</source>
        <translation>টেক্সট 32,767 অক্ষরের চেয়ে লম্বা</translation>
    </message>
    <message>
        <source>the workbook cannot be created</source>
        <translation>ওয়ার্কবুক তৈরি করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>the workbook cannot be written</source>
        <translation>ওয়ার্কবুক লেখা যাচ্ছে না</translation>
    </message>
    <message>
        <source>@count customer(s) exported</source>
        <translation>@count জন গ্রাহক এক্সপোর্ট হয়েছে</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>দ্রুত কাজ</translation>
    </message>
    <message>
        <source>Everything you do every day, one click away</source>
        <translation>প্রতিদিনের সব কাজ, এক ক্লিকেই</translation>
    </message>
    <message>
        <source>Bill a customer</source>
        <translation>গ্রাহকের বিল করুন</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>ব্যবহৃত হচ্ছে</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>লম্বালম্বি</translation>
    </message>
    <message>
        <source>Cannot create the folder @folder</source>
        <translation>@folder ফোল্ডার তৈরি করা গেল না</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সেভ করুন</translation>
    </message>
    <message>
        <source>@count invoice PDF(s) generated in:

@path</source>
        <translation>@count ইনভয়েস PDF এখানে তৈরি হয়েছে:

@path</translation>
    </message>
    <message>
        <source>@number: @reason. @written of @total files in @folder</source>
        <translation>@number: @reason. @folder-এ @total-এর মধ্যে @written ফাইল</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Active Design: </source>
        <translation>চালু ডিজাইন: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>Applied: @selected</source>
        <translation>প্রয়োগ হয়েছে: @selected</translation>
    </message>
    <message>
        <source>Brand Theme Color</source>
        <translation>ব্র্যান্ড রং</translation>
    </message>
    <message>
        <source>Browse and personalize the design, color, and branding for your invoices.</source>
        <translation>আপনার ইনভয়েসের ডিজাইন, রং ও ব্র্যান্ডিং দেখুন এবং নিজের মতো বদলান।</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>বদলান</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>লোগো বেছে নিন</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>ফিল্টার সরান</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>খোঁজ মুছুন</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>কোম্পানির লোগো</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>তারিখের সীমা</translation>
    </message>
    <message>
        <source>Failed to copy logo: @e</source>
        <translation>লোগো কপি করা যায়নি: @e</translation>
    </message>
    <message>
        <source>Failed to generate invoice PDFs: @e</source>
        <translation>ইনভয়েস PDF তৈরি করা যায়নি: @e</translation>
    </message>
    <message>
        <source>Failed to save preferences: @e</source>
        <translation>পছন্দ সেভ করা যায়নি: @e</translation>
    </message>
    <message>
        <source>Generate Invoice PDFs</source>
        <translation>ইনভয়েস PDF তৈরি করুন</translation>
    </message>
    <message>
        <source>Generate invoice PDF files for a selected date range</source>
        <translation>বাছাই করা তারিখের ইনভয়েসের PDF ফাইল তৈরি করুন</translation>
    </message>
    <message>
        <source>Generating @generatedCount / @totalCount</source>
        <translation>তৈরি হচ্ছে @generatedCount / @totalCount</translation>
    </message>
    <message>
        <source>Highlights and headers for your PDFs.</source>
        <translation>আপনার PDF-এর হেডার ও বিশেষ অংশের জন্য।</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>Include logo on prints</source>
        <translation>প্রিন্টে লোগো দিন</translation>
    </message>
    <message>
        <source>Invoice Templates</source>
        <translation>ইনভয়েস টেমপ্লেট</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>ইনভয়েস</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>লোগো</translation>
    </message>
    <message>
        <source>No invoices found in the selected date range</source>
        <translation>বাছাই করা তারিখে কোনো ইনভয়েস পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>No invoices found in this date range</source>
        <translation>এই তারিখে কোনো ইনভয়েস পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>No templates found</source>
        <translation>কোনো টেমপ্লেট পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>PDFs Generated</source>
        <translation>PDF তৈরি হয়েছে</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>পরিশোধিত</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>প্রিভিউ</translation>
    </message>
    <message>
        <source>Preview how your invoices will look with this template</source>
        <translation>এই টেমপ্লেটে আপনার ইনভয়েস কেমন দেখাবে দেখুন</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>পছন্দ সেভ করুন</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>টেমপ্লেট খুঁজুন...</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>বাছাই করা রং</translation>
    </message>
    <message>
        <source>Square or 200x80px PNG</source>
        <translation>বর্গাকার বা 200x80px PNG</translation>
    </message>
    <message>
        <source>Template Preview</source>
        <translation>টেমপ্লেট প্রিভিউ</translation>
    </message>
    <message>
        <source>Template Settings</source>
        <translation>টেমপ্লেট সেটিং</translation>
    </message>
    <message>
        <source>Text-only header</source>
        <translation>শুধু লেখা থাকা হেডার</translation>
    </message>
    <message>
        <source>The documents folder is not known</source>
        <translation>ডকুমেন্টস ফোল্ডার জানা নেই</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>থার্মাল</translation>
    </message>
    <message>
        <source>Try adjusting your search criteria or formatting filters.</source>
        <translation>খোঁজ বা ফরম্যাট ফিল্টার বদলে দেখুন।</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
    <message>
        <source>Upload your logo image</source>
        <translation>আপনার লোগোর ছবি আপলোড করুন</translation>
    </message>
    <message>
        <source>Upload your logo to appear in documents.</source>
        <translation>কাগজপত্রে দেখাতে আপনার লোগো আপলোড করুন।</translation>
    </message>
    <message>
        <source>Item #@itemId</source>
        <translation>আইটেম #@itemId</translation>
    </message>
    <message>
        <source>GSTIN: @gstin</source>
        <translation>GSTIN: @gstin</translation>
    </message>
    <message>
        <source>Ph: @phone</source>
        <translation>ফোন: @phone</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ড্রাফট</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>সাপ্লায়ারকে পাঠানো হয়েছে</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>মাল পাওয়া গেছে</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>এডিট করুন</translation>
    </message>
    <message>
        <source>Mark as Sent</source>
        <translation>পাঠানো হয়েছে চিহ্নিত করুন</translation>
    </message>
    <message>
        <source>Mark as Received</source>
        <translation>পাওয়া গেছে চিহ্নিত করুন</translation>
    </message>
    <message>
        <source>Convert to Purchase Invoice</source>
        <translation>কেনার ইনভয়েসে বদলান</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Delete &quot;@poNumber&quot;? This cannot be undone.</source>
        <translation>&quot;@poNumber&quot; মুছবেন? এটা আর ফেরানো যাবে না।</translation>
    </message>
    <message>
        <source>Converting: @poNumber</source>
        <translation>বদলানো হচ্ছে: @poNumber</translation>
    </message>
    <message>
        <source>@items item(s) • ₹@totalAmount</source>
        <translation>@items আইটেম • ₹@totalAmount</translation>
    </message>
    <message>
        <source>Please enter the invoice number</source>
        <translation>ইনভয়েস নম্বর দিন</translation>
    </message>
    <message>
        <source>Note: @notes</source>
        <translation>নোট: @notes</translation>
    </message>
    <message>
        <source>Ref PO: @poNumber</source>
        <translation>রেফ. PO: @poNumber</translation>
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
        <translation>করযোগ্য টাকা</translation>
    </message>
    <message>
        <source>Cess</source>
        <translation>সেস</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>মোট ট্যাক্স</translation>
    </message>
    <message>
        <source>Edit Purchase Order – @poNumber</source>
        <translation>পারচেজ অর্ডার এডিট – @poNumber</translation>
    </message>
    <message>
        <source>Create Purchase Order</source>
        <translation>পারচেজ অর্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>Qty: @quantity x ₹@rate</source>
        <translation>পরিমাণ: @quantity x ₹@rate</translation>
    </message>
    <message>
        <source>Total: ₹@fold</source>
        <translation>মোট: ₹@fold</translation>
    </message>
    <message>
        <source>Select a supplier and add items</source>
        <translation>সাপ্লায়ার বাছুন আর আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Edit Purchase Invoice – @piNumber</source>
        <translation>কেনার ইনভয়েস এডিট – @piNumber</translation>
    </message>
    <message>
        <source>Record Purchase Invoice</source>
        <translation>কেনার ইনভয়েস লিখুন</translation>
    </message>
    <message>
        <source>Purchase Price (Incl. GST)</source>
        <translation>কেনা দাম (GST সহ)</translation>
    </message>
    <message>
        <source>Price (Incl. GST)</source>
        <translation>দাম (GST সহ)</translation>
    </message>
    <message>
        <source>Price (Excl. GST)</source>
        <translation>দাম (GST ছাড়া)</translation>
    </message>
    <message>
        <source>Price including tax</source>
        <translation>ট্যাক্স সহ দাম</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>ট্যাক্স সহ</translation>
    </message>
    <message>
        <source>Without tax</source>
        <translation>ট্যাক্স ছাড়া</translation>
    </message>
    <message>
        <source>Excl. GST</source>
        <translation>GST ছাড়া</translation>
    </message>
    <message>
        <source>@m x ₹@m2 + @m3% tax</source>
        <translation>@m x ₹@m2 + @m3% ট্যাক্স</translation>
    </message>
    <message>
        <source>Tax: ₹@tax</source>
        <translation>ট্যাক্স: ₹@tax</translation>
    </message>
    <message>
        <source>Total: ₹@value</source>
        <translation>মোট: ₹@value</translation>
    </message>
    <message>
        <source>Fill all required fields</source>
        <translation>সব দরকারি তথ্য দিন</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>আইটেম</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>পাঠানো</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>পাওয়া গেছে</translation>
    </message>
    <message>
        <source>Create and manage purchase orders</source>
        <translation>পারচেজ অর্ডার তৈরি ও সামলান</translation>
    </message>
    <message>
        <source>New PO</source>
        <translation>নতুন PO</translation>
    </message>
    <message>
        <source>Search purchase orders...</source>
        <translation>পারচেজ অর্ডার খুঁজুন...</translation>
    </message>
    <message>
        <source>No purchase orders found</source>
        <translation>কোনো পারচেজ অর্ডার পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Track supplier invoices and purchases</source>
        <translation>সাপ্লায়ারের ইনভয়েস আর কেনাকাটার হিসাব রাখুন</translation>
    </message>
    <message>
        <source>Record Purchase</source>
        <translation>কেনাকাটা লিখুন</translation>
    </message>
    <message>
        <source>Search purchase invoices...</source>
        <translation>কেনার ইনভয়েস খুঁজুন...</translation>
    </message>
    <message>
        <source>No purchase invoices found</source>
        <translation>কোনো কেনার ইনভয়েস পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Convert to PI</source>
        <translation>PI-তে বদলান</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>পারচেজ অর্ডার</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>সাপ্লায়ার</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>অর্ডারের মোট</translation>
    </message>
    <message>
        <source>Purchase Invoice</source>
        <translation>কেনার ইনভয়েস</translation>
    </message>
    <message>
        <source>Supplier Invoice Number *</source>
        <translation>সাপ্লায়ারের ইনভয়েস নম্বর *</translation>
    </message>
    <message>
        <source>Enter the supplier&apos;s invoice number</source>
        <translation>সাপ্লায়ারের ইনভয়েস নম্বর দিন</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>বদলান</translation>
    </message>
    <message>
        <source>Delete Purchase Order</source>
        <translation>পারচেজ অর্ডার মুছুন</translation>
    </message>
    <message>
        <source>Tax: ₹@value</source>
        <translation>ট্যাক্স: ₹@value</translation>
    </message>
    <message>
        <source>Invoice Number *</source>
        <translation>ইনভয়েস নম্বর *</translation>
    </message>
    <message>
        <source>Supplier *</source>
        <translation>সাপ্লায়ার *</translation>
    </message>
    <message>
        <source>Search &amp; select supplier...</source>
        <translation>সাপ্লায়ার খুঁজে বাছুন...</translation>
    </message>
    <message>
        <source>Price entry:</source>
        <translation>দাম দেওয়ার ধরন:</translation>
    </message>
    <message>
        <source>Search &amp; select item...</source>
        <translation>আইটেম খুঁজে বাছুন...</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>ট্যাক্স %</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Select Supplier</source>
        <translation>সাপ্লায়ার বাছুন</translation>
    </message>
    <message>
        <source>Search supplier...</source>
        <translation>সাপ্লায়ার খুঁজুন...</translation>
    </message>
    <message>
        <source>No suppliers found</source>
        <translation>কোনো সাপ্লায়ার পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>PO আপডেট করুন</translation>
    </message>
    <message>
        <source>Create PO</source>
        <translation>PO তৈরি করুন</translation>
    </message>
    <message>
        <source>Supplier name is required</source>
        <translation>সাপ্লায়ারের নাম দরকার</translation>
    </message>
    <message>
        <source>Please choose a date</source>
        <translation>একটা তারিখ বাছুন</translation>
    </message>
    <message>
        <source>Failed to load purchase data: @e</source>
        <translation>কেনাকাটার ডেটা লোড করা গেল না: @e</translation>
    </message>
    <message>
        <source>Failed to save supplier: @e</source>
        <translation>সাপ্লায়ার সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Supplier added</source>
        <translation>সাপ্লায়ার যোগ হয়েছে</translation>
    </message>
    <message>
        <source>Supplier updated</source>
        <translation>সাপ্লায়ার আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Failed to delete supplier: @e</source>
        <translation>সাপ্লায়ার মোছা গেল না: @e</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase order(s).</source>
        <translation>এই সাপ্লায়ারের @cnt টি পারচেজ অর্ডার আছে।</translation>
    </message>
    <message>
        <source>Supplier has @cnt purchase invoice(s).</source>
        <translation>এই সাপ্লায়ারের @cnt টি কেনার ইনভয়েস আছে।</translation>
    </message>
    <message>
        <source>Supplier removed</source>
        <translation>সাপ্লায়ার সরানো হয়েছে</translation>
    </message>
    <message>
        <source>Failed to save expense: @e</source>
        <translation>খরচ সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Expense recorded, but the list could not be refreshed: @e</source>
        <translation>খরচ লেখা হয়েছে, কিন্তু তালিকা রিফ্রেশ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Expense recorded</source>
        <translation>খরচ লেখা হয়েছে</translation>
    </message>
    <message>
        <source>Expense updated, but the list could not be refreshed: @e</source>
        <translation>খরচ আপডেট হয়েছে, কিন্তু তালিকা রিফ্রেশ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Expense updated</source>
        <translation>খরচ আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Failed to delete expense: @e</source>
        <translation>খরচ মোছা গেল না: @e</translation>
    </message>
    <message>
        <source>Expense removed</source>
        <translation>খরচ সরানো হয়েছে</translation>
    </message>
    <message>
        <source>Failed to add category: @e</source>
        <translation>ক্যাটাগরি যোগ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Category name is required</source>
        <translation>ক্যাটাগরির নাম দরকার</translation>
    </message>
    <message>
        <source>Category added, but the list could not be refreshed: @e</source>
        <translation>ক্যাটাগরি যোগ হয়েছে, কিন্তু তালিকা রিফ্রেশ করা গেল না: @e</translation>
    </message>
    <message>
        <source>A purchase invoice cannot carry a credit note number</source>
        <translation>কেনার ইনভয়েসে ক্রেডিট নোটের নম্বর চলবে না</translation>
    </message>
    <message>
        <source>Failed to save PO: @e</source>
        <translation>PO সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved, but the list could not be refreshed: @e</source>
        <translation>পারচেজ অর্ডার @poNumber সেভ হয়েছে, কিন্তু তালিকা রিফ্রেশ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber saved</source>
        <translation>পারচেজ অর্ডার @poNumber সেভ হয়েছে</translation>
    </message>
    <message>
        <source>Failed to update PO: @e</source>
        <translation>PO আপডেট করা গেল না: @e</translation>
    </message>
    <message>
        <source>Purchase Order @poNumber updated</source>
        <translation>পারচেজ অর্ডার @poNumber আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Failed to change PO status: @e</source>
        <translation>PO-র স্ট্যাটাস বদলানো গেল না: @e</translation>
    </message>
    <message>
        <source>Failed to delete PO: @e</source>
        <translation>PO মোছা গেল না: @e</translation>
    </message>
    <message>
        <source>Purchase Order has @cnt purchase invoice(s).</source>
        <translation>এই পারচেজ অর্ডারের @cnt টি কেনার ইনভয়েস আছে।</translation>
    </message>
    <message>
        <source>Purchase Order removed</source>
        <translation>পারচেজ অর্ডার সরানো হয়েছে</translation>
    </message>
    <message>
        <source>Failed to save Purchase Invoice: @e</source>
        <translation>কেনার ইনভয়েস সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved, but the list could not be refreshed: @e</source>
        <translation>কেনার ইনভয়েস @piNumber সেভ হয়েছে, কিন্তু তালিকা রিফ্রেশ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber saved. Stock updated.</source>
        <translation>কেনার ইনভয়েস @piNumber সেভ হয়েছে। স্টক আপডেট হয়েছে।</translation>
    </message>
    <message>
        <source>Failed to update Purchase Invoice: @e</source>
        <translation>কেনার ইনভয়েস আপডেট করা গেল না: @e</translation>
    </message>
    <message>
        <source>Purchase Invoice @piNumber updated. Stock adjusted.</source>
        <translation>কেনার ইনভয়েস @piNumber আপডেট হয়েছে। স্টক মিলিয়ে নেওয়া হয়েছে।</translation>
    </message>
    <message>
        <source>This purchase order has already been converted</source>
        <translation>এই পারচেজ অর্ডার আগেই বদলানো হয়ে গেছে</translation>
    </message>
    <message>
        <source>This record no longer exists</source>
        <translation>এই রেকর্ডটি আর নেই</translation>
    </message>
    <message>
        <source>Salary Slip: @employee</source>
        <translation>বেতন স্লিপ: @employee</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>কর্মচারী বদলান</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>কর্মচারী যোগ করুন</translation>
    </message>
    <message>
        <source>Employee Code *</source>
        <translation>কর্মচারী কোড *</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>নাম *</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>পদ</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>বিভাগ</translation>
    </message>
    <message>
        <source>Monthly Salary *</source>
        <translation>মাসিক বেতন *</translation>
    </message>
    <message>
        <source>Joining Date</source>
        <translation>যোগদানের তারিখ</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>ব্যাঙ্কের নাম</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>অ্যাকাউন্ট নম্বর</translation>
    </message>
    <message>
        <source>IFSC Code</source>
        <translation>IFSC কোড</translation>
    </message>
    <message>
        <source>Active Employee</source>
        <translation>সক্রিয় কর্মচারী</translation>
    </message>
    <message>
        <source>Add Salary</source>
        <translation>বেতন যোগ করুন</translation>
    </message>
    <message>
        <source>Edit Salary Record</source>
        <translation>বেতন রেকর্ড বদলান</translation>
    </message>
    <message>
        <source>Add Salary Record</source>
        <translation>বেতন রেকর্ড যোগ করুন</translation>
    </message>
    <message>
        <source>Employee *</source>
        <translation>কর্মচারী *</translation>
    </message>
    <message>
        <source>Select employee</source>
        <translation>কর্মচারী বেছে নিন</translation>
    </message>
    <message>
        <source>Salary Month (YYYY-MM) *</source>
        <translation>বেতনের মাস (YYYY-MM) *</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>পেমেন্টের তারিখ</translation>
    </message>
    <message>
        <source>Basic Salary *</source>
        <translation>মূল বেতন *</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>ভাতা</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>কাটতি</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>পেমেন্ট রেফারেন্স</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>নোট</translation>
    </message>
    <message>
        <source>View Salary Slip PDF</source>
        <translation>বেতন স্লিপ PDF দেখুন</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>কর্মচারী মুছুন</translation>
    </message>
    <message>
        <source>Delete @employee?</source>
        <translation>@employee কে মুছবেন?</translation>
    </message>
    <message>
        <source>Delete Salary Record</source>
        <translation>বেতন রেকর্ড মুছুন</translation>
    </message>
    <message>
        <source>Delete salary record for @formattedSalaryMonth?</source>
        <translation>@formattedSalaryMonth এর বেতন রেকর্ড মুছবেন?</translation>
    </message>
    <message>
        <source>Manage employees, salary records, and salary slip PDFs</source>
        <translation>কর্মচারী, বেতন রেকর্ড ও বেতন স্লিপ PDF সামলান</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>কর্মচারী</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>বেতন</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>কর্মচারীরা</translation>
    </message>
    <message>
        <source>Monthly Payroll</source>
        <translation>মাসিক বেতন খরচ</translation>
    </message>
    <message>
        <source>Paid This Month</source>
        <translation>এই মাসে দেওয়া</translation>
    </message>
    <message>
        <source>Salary Records</source>
        <translation>বেতন রেকর্ড</translation>
    </message>
    <message>
        <source>Payroll data could not be loaded</source>
        <translation>বেতনের ডেটা লোড করা গেল না</translation>
    </message>
    <message>
        <source>Search employees...</source>
        <translation>কর্মচারী খুঁজুন...</translation>
    </message>
    <message>
        <source>No employees found</source>
        <translation>কোনো কর্মচারী পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Search salary records...</source>
        <translation>বেতন রেকর্ড খুঁজুন...</translation>
    </message>
    <message>
        <source>No salary records found</source>
        <translation>কোনো বেতন রেকর্ড পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>শেয়ার করুন</translation>
    </message>
    <message>
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Unknown Employee</source>
        <translation>অজানা কর্মচারী</translation>
    </message>
    <message>
        <source>Failed to load payroll data: @e</source>
        <translation>বেতনের ডেটা লোড করা গেল না: @e</translation>
    </message>
    <message>
        <source>Employee code, name, and salary are required</source>
        <translation>কর্মচারী কোড, নাম ও বেতন দরকার</translation>
    </message>
    <message>
        <source>Employee, salary month, and salary amount are required</source>
        <translation>কর্মচারী, বেতনের মাস ও বেতনের পরিমাণ দরকার</translation>
    </message>
    <message>
        <source>Failed to add employee: @e</source>
        <translation>কর্মচারী যোগ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Employee added</source>
        <translation>কর্মচারী যোগ হয়েছে</translation>
    </message>
    <message>
        <source>This employee no longer exists</source>
        <translation>এই কর্মচারী আর নেই</translation>
    </message>
    <message>
        <source>Failed to update employee: @e</source>
        <translation>কর্মচারী আপডেট করা গেল না: @e</translation>
    </message>
    <message>
        <source>Employee updated</source>
        <translation>কর্মচারী আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Employee has @count salary record(s).</source>
        <translation>এই কর্মচারীর @count টি বেতন রেকর্ড আছে।</translation>
    </message>
    <message>
        <source>Failed to delete employee: @e</source>
        <translation>কর্মচারী মোছা গেল না: @e</translation>
    </message>
    <message>
        <source>Employee removed</source>
        <translation>কর্মচারী মুছে ফেলা হয়েছে</translation>
    </message>
    <message>
        <source>This salary record no longer exists</source>
        <translation>এই বেতন রেকর্ড আর নেই</translation>
    </message>
    <message>
        <source>Failed to save salary record. Check duplicate month entries.</source>
        <translation>বেতন রেকর্ড সেভ হয়নি। এই মাসের রেকর্ড আগে থেকেই আছে কিনা দেখুন।</translation>
    </message>
    <message>
        <source>Failed to save salary record: @e</source>
        <translation>বেতন রেকর্ড সেভ হয়নি: @e</translation>
    </message>
    <message>
        <source>Salary record added</source>
        <translation>বেতন রেকর্ড যোগ হয়েছে</translation>
    </message>
    <message>
        <source>Salary record updated</source>
        <translation>বেতন রেকর্ড আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Failed to delete salary record: @e</source>
        <translation>বেতন রেকর্ড মোছা গেল না: @e</translation>
    </message>
    <message>
        <source>Salary record removed</source>
        <translation>বেতন রেকর্ড মুছে ফেলা হয়েছে</translation>
    </message>
    <message>
        <source>Employee record not found</source>
        <translation>কর্মচারীর রেকর্ড পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Add an employee first</source>
        <translation>আগে একজন কর্মচারী যোগ করুন</translation>
    </message>
    <message>
        <source>Net Salary: Rs. @netSalary</source>
        <translation>নিট বেতন: Rs. @netSalary</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>নগদ</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>ব্যাঙ্ক</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>কার্ড</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>চেক</translation>
    </message>
    <message>
        <source>Failed to share PDF: @e</source>
        <translation>PDF শেয়ার করা গেল না: @e</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ফাইলটি নেই</translation>
    </message>
    <message>
        <source>line @line: the text is not valid UTF-8</source>
        <translation>লাইন @line: লেখাটি সঠিক UTF-8 নয়</translation>
    </message>
    <message>
        <source>Unsupported file type: @extension</source>
        <translation>এই ধরনের ফাইল চলে না: @extension</translation>
    </message>
    <message>
        <source>line @line, column @column: @reason</source>
        <translation>লাইন @line, কলাম @column: @reason</translation>
    </message>
    <message>
        <source>Invalid bridge file: top-level object expected.</source>
        <translation>ভুল ব্রিজ ফাইল: একেবারে উপরে একটি অবজেক্ট থাকা দরকার।</translation>
    </message>
    <message>
        <source>line @line: a quoted cell is not closed</source>
        <translation>লাইন @line: উদ্ধৃতির ঘর বন্ধ হয়নি</translation>
    </message>
    <message>
        <source>@itemName (GST @gstRate%)</source>
        <translation>@itemName (GST @gstRate%)</translation>
    </message>
    <message>
        <source>All statuses</source>
        <translation>সব স্ট্যাটাস</translation>
    </message>
    <message>
        <source>@inserted new, @updated updated, @duplicates duplicate, @skipped skipped</source>
        <translation>@inserted নতুন, @updated আপডেট, @duplicates ডুপ্লিকেট, @skipped বাদ</translation>
    </message>
    <message>
        <source>Item &quot;@name&quot; needs manual mapping</source>
        <translation>আইটেম &quot;@name&quot; হাতে ম্যাপ করুন</translation>
    </message>
    <message>
        <source>Item needs manual mapping</source>
        <translation>আইটেম হাতে ম্যাপ করুন</translation>
    </message>
    <message>
        <source>Item name is required</source>
        <translation>আইটেমের নাম দরকার</translation>
    </message>
    <message>
        <source>Quantity must be greater than 0</source>
        <translation>পরিমাণ 0-র বেশি হতে হবে</translation>
    </message>
    <message>
        <source>Unit price cannot be negative</source>
        <translation>ইউনিট দাম মাইনাস হতে পারে না</translation>
    </message>
    <message>
        <source>Already converted to invoice</source>
        <translation>এর ইনভয়েস আগেই তৈরি হয়েছে</translation>
    </message>
    <message>
        <source>Invoiced orders stay in the queue, so a new import of them is caught as a duplicate</source>
        <translation>ইনভয়েস হওয়া অর্ডার তালিকায় থাকে, যাতে আবার ইমপোর্ট হলে ডুপ্লিকেট ধরা পড়ে</translation>
    </message>
    <message>
        <source>Map a customer first</source>
        <translation>আগে গ্রাহক ম্যাপ করুন</translation>
    </message>
    <message>
        <source>Map every item first</source>
        <translation>আগে সব আইটেম ম্যাপ করুন</translation>
    </message>
    <message>
        <source>Mapped item missing in catalog</source>
        <translation>ম্যাপ করা আইটেম ক্যাটালগে নেই</translation>
    </message>
    <message>
        <source>This imported order no longer exists</source>
        <translation>এই ইমপোর্ট করা অর্ডারটি আর নেই</translation>
    </message>
    <message>
        <source>Stock: @qty · GST @gstRate%</source>
        <translation>স্টক: @qty · GST @gstRate%</translation>
    </message>
    <message>
        <source>@created invoice(s) created</source>
        <translation>@created টি ইনভয়েস তৈরি হয়েছে</translation>
    </message>
    <message>
        <source>No ready orders to convert</source>
        <translation>ইনভয়েসের জন্য কোনো তৈরি অর্ডার নেই</translation>
    </message>
    <message>
        <source>Map orders from zub_sales to your customers and items, then make invoices.</source>
        <translation>zub_sales-এর অর্ডার আপনার গ্রাহক ও আইটেমের সঙ্গে মেলান, তারপর ইনভয়েস বানান।</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>রিফ্রেশ</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>ফাইল ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Convert ready to invoices</source>
        <translation>তৈরি অর্ডারের ইনভয়েস বানান</translation>
    </message>
    <message>
        <source>Search order or customer</source>
        <translation>অর্ডার বা গ্রাহক খুঁজুন</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceItemName&quot; from this imported order.</source>
        <translation>&quot;@sourceItemName&quot; এই ইমপোর্ট করা অর্ডার থেকে সরান।</translation>
    </message>
    <message>
        <source>Remove &quot;@sourceOrderNumber&quot; from the review queue. This does not affect the source order in zub_sales.</source>
        <translation>&quot;@sourceOrderNumber&quot; যাচাইয়ের তালিকা থেকে সরান। zub_sales-এর আসল অর্ডার বদলাবে না।</translation>
    </message>
    <message>
        <source>Import sales orders</source>
        <translation>সেলস অর্ডার ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Order files (*.json *.xlsx *.xls *.csv)</source>
        <translation>অর্ডার ফাইল (*.json *.xlsx *.xls *.csv)</translation>
    </message>
    <message>
        <source>Delete imported order?</source>
        <translation>ইমপোর্ট করা অর্ডার মুছবেন?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>আইটেম মুছবেন?</translation>
    </message>
    <message>
        <source>Edit imported item</source>
        <translation>ইমপোর্ট করা আইটেম বদলান</translation>
    </message>
    <message>
        <source>Add imported item</source>
        <translation>ইমপোর্ট করা আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Map to ZUB item</source>
        <translation>ZUB আইটেমের সঙ্গে ম্যাপ করুন</translation>
    </message>
    <message>
        <source>Imported item name</source>
        <translation>ইমপোর্ট করা আইটেমের নাম</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>ইউনিট দাম</translation>
    </message>
    <message>
        <source>Map to item</source>
        <translation>আইটেমের সঙ্গে ম্যাপ করুন</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>আইটেম বদলান</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>আইটেম মুছুন</translation>
    </message>
    <message>
        <source>Order date: @DateFormat</source>
        <translation>অর্ডারের তারিখ: @DateFormat</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>গ্রাহক:</translation>
    </message>
    <message>
        <source>Select customer to map</source>
        <translation>ম্যাপ করতে গ্রাহক বাছুন</translation>
    </message>
    <message>
        <source>Subtotal: @money</source>
        <translation>সাবটোটাল: @money</translation>
    </message>
    <message>
        <source>GST: @money</source>
        <translation>GST: @money</translation>
    </message>
    <message>
        <source>Source Total: @money</source>
        <translation>সোর্স মোট: @money</translation>
    </message>
    <message>
        <source>From: @sourceFile</source>
        <translation>ফাইল: @sourceFile</translation>
    </message>
    <message>
        <source>Revalidate</source>
        <translation>আবার যাচাই করুন</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>ইনভয়েস বানান</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>ইনভয়েস খুলুন</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>ফিরিয়ে আনুন</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>উপেক্ষা করুন</translation>
    </message>
    <message>
        <source>No imported sales orders yet</source>
        <translation>এখনও কোনো ইমপোর্ট করা সেলস অর্ডার নেই</translation>
    </message>
    <message>
        <source>Use Import file to load a JSON, Excel or CSV file exported from zub_sales.</source>
        <translation>zub_sales থেকে বের করা JSON, Excel বা CSV ফাইল আনতে ফাইল ইমপোর্ট করুন চাপুন।</translation>
    </message>
    <message>
        <source>Item is missing a name</source>
        <translation>আইটেমের নাম নেই</translation>
    </message>
    <message>
        <source>— Unmapped —</source>
        <translation>— ম্যাপ করা নেই —</translation>
    </message>
    <message>
        <source>Failed to save mapping: @e</source>
        <translation>ম্যাপিং সেভ করা গেল না: @e</translation>
    </message>
    <message>
        <source>Failed to load imported orders: @e</source>
        <translation>ইমপোর্ট করা অর্ডার লোড করা গেল না: @e</translation>
    </message>
    <message>
        <source>Failed to update order: @e</source>
        <translation>অর্ডার আপডেট করা গেল না: @e</translation>
    </message>
    <message>
        <source>Failed to delete order: @e</source>
        <translation>অর্ডার মোছা গেল না: @e</translation>
    </message>
    <message>
        <source>No orders found in file.</source>
        <translation>ফাইলে কোনো অর্ডার পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>Skipped order with missing order number</source>
        <translation>অর্ডার নম্বর না থাকায় অর্ডার বাদ দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>Needs Review</source>
        <translation>যাচাই বাকি</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>তৈরি</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>ইনভয়েস হয়েছে</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>উপেক্ষিত</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>ডুপ্লিকেট</translation>
    </message>
    <message>
        <source> | ₹@unitPrice/unit</source>
        <translation> | ₹@unitPrice/ইউনিট</translation>
    </message>
    <message>
        <source>@invoices invoice(s) exported to:

@filePath</source>
        <translation>@invoices টি ইনভয়েস এখানে এক্সপোর্ট হয়েছে:

@filePath</translation>
    </message>
    <message>
        <source>@items line item@value</source>
        <translation>@items লাইন আইটেম@value</translation>
    </message>
    <message>
        <source>@noteLabel Details</source>
        <translation>@noteLabel বিবরণ</translation>
    </message>
    <message>
        <source>A document that charges GST cannot be a bill of supply</source>
        <translation>যে বিলে GST নেওয়া হয়েছে তা বিল অফ সাপ্লাই হতে পারে না</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Acknowledgement Date (YYYY-MM-DD)</source>
        <translation>প্রাপ্তি স্বীকার তারিখ (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Acknowledgement No</source>
        <translation>প্রাপ্তি স্বীকার নম্বর</translation>
    </message>
    <message>
        <source>All Customers</source>
        <translation>সব গ্রাহক</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Applicable</source>
        <translation>প্রযোজ্য</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>ঊর্ধ্বক্রম</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>বাকি</translation>
    </message>
    <message>
        <source>Balance Due: @formattedDue</source>
        <translation>বাকি টাকা: @formattedDue</translation>
    </message>
    <message>
        <source>Billed To</source>
        <translation>বিল প্রাপক</translation>
    </message>
    <message>
        <source>CREDIT NOTE</source>
        <translation>ক্রেডিট নোট</translation>
    </message>
    <message>
        <source>Cancel "@invoiceNumber"? It will remain in records but be marked cancelled.</source>
        <translation>"@invoiceNumber" বাতিল করবেন? এটি রেকর্ডে থাকবে কিন্তু বাতিল হিসেবে চিহ্নিত হবে।</translation>
    </message>
    <message>
        <source>Cancel Invoice</source>
        <translation>ইনভয়েস বাতিল করুন</translation>
    </message>
    <message>
        <source>Cess: @format</source>
        <translation>সেস: @format</translation>
    </message>
    <message>
        <source>Challans</source>
        <translation>চালান</translation>
    </message>
    <message>
        <source>Choose a customer</source>
        <translation>গ্রাহক বাছুন</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Clear date filter</source>
        <translation>তারিখ ফিল্টার সরান</translation>
    </message>
    <message>
        <source>Collect @currency</source>
        <translation>@currency আদায় করুন</translation>
    </message>
    <message>
        <source>Compliance Details</source>
        <translation>কমপ্লায়েন্স বিবরণ</translation>
    </message>
    <message>
        <source>Connect to the internet once to load prices</source>
        <translation>দাম আনতে একবার ইন্টারনেটে যুক্ত হন</translation>
    </message>
    <message>
        <source>Convert "@typeLabel @invoiceNumber" to a Sales Invoice?</source>
        <translation>"@typeLabel @invoiceNumber" বিক্রির ইনভয়েসে বদলাবেন?</translation>
    </message>
    <message>
        <source>Convert this @typeLabel to a Sales Invoice?</source>
        <translation>এই @typeLabel বিক্রির ইনভয়েসে বদলাবেন?</translation>
    </message>
    <message>
        <source>Convert to Invoice</source>
        <translation>ইনভয়েসে বদলান</translation>
    </message>
    <message>
        <source>Convert to Sales Invoice</source>
        <translation>বিক্রির ইনভয়েসে বদলান</translation>
    </message>
    <message>
        <source>Create Credit Note</source>
        <translation>ক্রেডিট নোট তৈরি করুন</translation>
    </message>
    <message>
        <source>Create Debit Note</source>
        <translation>ডেবিট নোট তৈরি করুন</translation>
    </message>
    <message>
        <source>Create Delivery Challan</source>
        <translation>ডেলিভারি চালান তৈরি করুন</translation>
    </message>
    <message>
        <source>Create Document</source>
        <translation>ডকুমেন্ট তৈরি করুন</translation>
    </message>
    <message>
        <source>Create Estimate</source>
        <translation>এস্টিমেট তৈরি করুন</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>নতুন তৈরি করুন</translation>
    </message>
    <message>
        <source>Create ProForma Invoice</source>
        <translation>প্রোফর্মা ইনভয়েস তৈরি করুন</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>জমা</translation>
    </message>
    <message>
        <source>Credit: ₹@credit</source>
        <translation>জমা: ₹@credit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>ডেবিট</translation>
    </message>
    <message>
        <source>Debit: ₹@debit</source>
        <translation>ডেবিট: ₹@debit</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? Stock will be restored and payments removed. This cannot be undone.</source>
        <translation>"@invoiceNumber" মুছবেন? স্টক ফিরে আসবে এবং পেমেন্ট মুছে যাবে। এটি ফেরানো যাবে না।</translation>
    </message>
    <message>
        <source>Delete "@invoiceNumber"? This cannot be undone.</source>
        <translation>"@invoiceNumber" মুছবেন? এটি ফেরানো যাবে না।</translation>
    </message>
    <message>
        <source>Delete @documentTypeLabel</source>
        <translation>@documentTypeLabel মুছুন</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>ইনভয়েস মুছুন</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>নিম্নক্রম</translation>
    </message>
    <message>
        <source>Dispatch From</source>
        <translation>কোথা থেকে পাঠানো</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>দূরত্ব (km)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ডকুমেন্ট</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ডকুমেন্ট</translation>
    </message>
    <message>
        <source>Draft #@generateNextDocumentNumb</source>
        <translation>খসড়া #@generateNextDocumentNumb</translation>
    </message>
    <message>
        <source>Due </source>
        <translation>বাকি </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>শেষ তারিখ</translation>
    </message>
    <message>
        <source>E-invoice</source>
        <translation>ই-ইনভয়েস</translation>
    </message>
    <message>
        <source>E-invoice Status</source>
        <translation>ই-ইনভয়েস অবস্থা</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>ই-ওয়ে</translation>
    </message>
    <message>
        <source>E-way Bill</source>
        <translation>ই-ওয়ে বিল</translation>
    </message>
    <message>
        <source>E-way Bill No</source>
        <translation>ই-ওয়ে বিল নম্বর</translation>
    </message>
    <message>
        <source>Export invoices</source>
        <translation>ইনভয়েস এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Failed to generate Excel file</source>
        <translation>Excel ফাইল তৈরি করা যায়নি</translation>
    </message>
    <message>
        <source>From</source>
        <translation>থেকে</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>GST Compliance</source>
        <translation>GST কমপ্লায়েন্স</translation>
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
        <translation>মাল ডেলিভারির কাগজ</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode</source>
        <translation>HSN: @hsnSacCode</translation>
    </message>
    <message>
        <source>Invoice Review</source>
        <translation>ইনভয়েস দেখুন</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>ইনভয়েস মোট</translation>
    </message>
    <message>
        <source>Invoice line items</source>
        <translation>ইনভয়েসের আইটেম</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>আইটেমের বিবরণ</translation>
    </message>
    <message>
        <source>Keep Active</source>
        <translation>চালু রাখুন</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>আইটেম</translation>
    </message>
    <message>
        <source>Manage invoices, proforma &amp; delivery challans in one place</source>
        <translation>ইনভয়েস, প্রোফর্মা ও ডেলিভারি চালান এক জায়গায়</translation>
    </message>
    <message>
        <source>Manage your @title</source>
        <translation>আপনার @title সামলান</translation>
    </message>
    <message>
        <source>Mark as Paid</source>
        <translation>পরিশোধিত হিসেবে চিহ্নিত করুন</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>New</source>
        <translation>নতুন</translation>
    </message>
    <message>
        <source>New @documentType</source>
        <translation>নতুন @documentType</translation>
    </message>
    <message>
        <source>No @title found</source>
        <translation>কোনো @title পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>No expiry date set</source>
        <translation>মেয়াদের তারিখ ঠিক করা নেই</translation>
    </message>
    <message>
        <source>No invoices found for @preset</source>
        <translation>@preset এর জন্য কোনো ইনভয়েস নেই</translation>
    </message>
    <message>
        <source>No invoices generated yet</source>
        <translation>এখনও কোনো ইনভয়েস তৈরি হয়নি</translation>
    </message>
    <message>
        <source>No invoices match your filters</source>
        <translation>ফিল্টারে কোনো ইনভয়েস মেলেনি</translation>
    </message>
    <message>
        <source>No results for "@searchQuery"</source>
        <translation>"@searchQuery" এর জন্য কিছু পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>No transactions found</source>
        <translation>কোনো লেনদেন পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Not charged (no GSTIN)</source>
        <translation>নেওয়া হয়নি (GSTIN নেই)</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>ঠিক করা নেই</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>অর্ডার</translation>
    </message>
    <message>
        <source>Original Invoice</source>
        <translation>মূল ইনভয়েস</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>বকেয়া</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>পরিশোধিত টাকা</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>আংশিক</translation>
    </message>
    <message>
        <source>Payment amount must be greater than zero</source>
        <translation>পেমেন্টের টাকা শূন্যের বেশি হতে হবে</translation>
    </message>
    <message>
        <source>Payments are recorded only on open invoices and debit notes</source>
        <translation>পেমেন্ট শুধু চালু ইনভয়েস ও ডেবিট নোটে লেখা হয়</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>সঠিক সংখ্যা দিন</translation>
    </message>
    <message>
        <source>Please enter the date as YYYY-MM-DD</source>
        <translation>তারিখ YYYY-MM-DD আকারে দিন</translation>
    </message>
    <message>
        <source>Preliminary bill of sale</source>
        <translation>বিক্রির প্রাথমিক বিল</translation>
    </message>
    <message>
        <source>Print / Download PDF</source>
        <translation>প্রিন্ট / PDF ডাউনলোড</translation>
    </message>
    <message>
        <source>ProForma</source>
        <translation>প্রোফর্মা</translation>
    </message>
    <message>
        <source>ProForma Invoice</source>
        <translation>প্রোফর্মা ইনভয়েস</translation>
    </message>
    <message>
        <source>ProForma Invoices</source>
        <translation>প্রোফর্মা ইনভয়েস</translation>
    </message>
    <message>
        <source>Qty: @quantity @ @format</source>
        <translation>পরিমাণ: @quantity @ @format</translation>
    </message>
    <message>
        <source>Qty: @quantity@value</source>
        <translation>পরিমাণ: @quantity@value</translation>
    </message>
    <message>
        <source>Reason for @noteLabel</source>
        <translation>@noteLabel এর কারণ</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>রেফারেন্স</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>রেজিস্ট্রেশন</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>রেজিস্ট্রেশনের ধরন</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট</translation>
    </message>
    <message>
        <source>Reverse Charge Mechanism (RCM)</source>
        <translation>রিভার্স চার্জ (RCM)</translation>
    </message>
    <message>
        <source>Review and manage all your generated invoices</source>
        <translation>আপনার তৈরি সব ইনভয়েস দেখুন ও সামলান</translation>
    </message>
    <message>
        <source>Sales Documents</source>
        <translation>বিক্রির ডকুমেন্ট</translation>
    </message>
    <message>
        <source>Sales Invoice</source>
        <translation>বিক্রির ইনভয়েস</translation>
    </message>
    <message>
        <source>Sales amount</source>
        <translation>বিক্রির টাকা</translation>
    </message>
    <message>
        <source>Save @value</source>
        <translation>@value সেভ করুন</translation>
    </message>
    <message>
        <source>Search by invoice number or customer...</source>
        <translation>ইনভয়েস নম্বর বা গ্রাহক দিয়ে খুঁজুন...</translation>
    </message>
    <message>
        <source>Search by number or customer...</source>
        <translation>নম্বর বা গ্রাহক দিয়ে খুঁজুন...</translation>
    </message>
    <message>
        <source>Select Product/Service</source>
        <translation>পণ্য/সেবা বাছুন</translation>
    </message>
    <message>
        <source>Send to customer</source>
        <translation>গ্রাহককে পাঠান</translation>
    </message>
    <message>
        <source>Set Expiry</source>
        <translation>মেয়াদ ঠিক করুন</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>কোথায় পাঠাবেন</translation>
    </message>
    <message>
        <source>Signed QR / QR URL</source>
        <translation>স্বাক্ষরিত QR / QR URL</translation>
    </message>
    <message>
        <source>Sort by @field</source>
        <translation>@field অনুযায়ী সাজান</translation>
    </message>
    <message>
        <source>Sort: @sortField</source>
        <translation>সাজানো: @sortField</translation>
    </message>
    <message>
        <source>Standard tax invoice</source>
        <translation>সাধারণ ট্যাক্স ইনভয়েস</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>সাবটোটাল</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>সারাংশ</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>সাপ্লাই</translation>
    </message>
    <message>
        <source>Supply Reason</source>
        <translation>সাপ্লাইয়ের কারণ</translation>
    </message>
    <message>
        <source>Taxable: ₹@lineTotal </source>
        <translation>করযোগ্য: ₹@lineTotal </translation>
    </message>
    <message>
        <source>The payment was applied to this customer’s invoices</source>
        <translation>পেমেন্ট এই গ্রাহকের ইনভয়েসে যোগ হয়েছে</translation>
    </message>
    <message>
        <source>The payments could not be read: @e</source>
        <translation>পেমেন্ট পড়া যায়নি: @e</translation>
    </message>
    <message>
        <source>This document is cancelled already</source>
        <translation>এই ডকুমেন্ট আগেই বাতিল হয়েছে</translation>
    </message>
    <message>
        <source>To: @value • @formattedTotal</source>
        <translation>প্রতি: @value • @formattedTotal</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>মোট </translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>মোট টাকা</translation>
    </message>
    <message>
        <source>Total Invoiced</source>
        <translation>মোট বিল</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>মোট আইটেম</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>মোট পাওয়া</translation>
    </message>
    <message>
        <source>Total ₹</source>
        <translation>মোট ₹</translation>
    </message>
    <message>
        <source>Total: @formattedTotal</source>
        <translation>মোট: @formattedTotal</translation>
    </message>
    <message>
        <source>Total: ₹@lineTotalWithTax</source>
        <translation>মোট: ₹@lineTotalWithTax</translation>
    </message>
    <message>
        <source>Track all invoices and payments</source>
        <translation>সব ইনভয়েস ও পেমেন্টের হিসাব রাখুন</translation>
    </message>
    <message>
        <source>Transport Mode</source>
        <translation>পরিবহনের ধরন</translation>
    </message>
    <message>
        <source>Transporter GSTIN</source>
        <translation>ট্রান্সপোর্টার GSTIN</translation>
    </message>
    <message>
        <source>Transporter Name</source>
        <translation>ট্রান্সপোর্টারের নাম</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>অপরিশোধিত</translation>
    </message>
    <message>
        <source>Valid Until: @toIso8601String</source>
        <translation>বৈধ: @toIso8601String পর্যন্ত</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>গাড়ি</translation>
    </message>
    <message>
        <source>Vehicle No</source>
        <translation>গাড়ির নম্বর</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF দেখুন</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>• A new Sales Invoice will be created</source>
        <translation>• নতুন বিক্রির ইনভয়েস তৈরি হবে</translation>
    </message>
    <message>
        <source>• New Sales Invoice will be created</source>
        <translation>• নতুন বিক্রির ইনভয়েস তৈরি হবে</translation>
    </message>
    <message>
        <source>• Original @typeLabel will be marked as converted</source>
        <translation>• মূল @typeLabel বদলানো হিসেবে চিহ্নিত হবে</translation>
    </message>
    <message>
        <source>• Stock will be deducted</source>
        <translation>• স্টক কমবে</translation>
    </message>
    <message>
        <source>• Stock will be deducted for all items</source>
        <translation>• সব আইটেমের স্টক কমবে</translation>
    </message>
    <message>
        <source>• This @typeLabel will be marked as converted</source>
        <translation>• এই @typeLabel বদলানো হিসেবে চিহ্নিত হবে</translation>
    </message>
    <message>
        <source>6 latest</source>
        <translation>সাম্প্রতিক 6</translation>
    </message>
    <message>
        <source>12 latest</source>
        <translation>সাম্প্রতিক 12</translation>
    </message>
    <message>
        <source>Add your first customer to get started</source>
        <translation>শুরু করতে প্রথম গ্রাহক যোগ করুন</translation>
    </message>
    <message>
        <source>Amount received</source>
        <translation>পাওয়া টাকা</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>বাকি টাকা</translation>
    </message>
    <message>
        <source>Customer Details</source>
        <translation>গ্রাহকের বিবরণ</translation>
    </message>
    <message>
        <source>Delete "@customerName"? This cannot be undone.</source>
        <translation>"@customerName" মুছবেন? এটি ফেরানো যাবে না।</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>গ্রাহক মুছুন</translation>
    </message>
    <message>
        <source>Invoice history</source>
        <translation>ইনভয়েসের ইতিহাস</translation>
    </message>
    <message>
        <source>Manage business contacts and billing details</source>
        <translation>ব্যবসার যোগাযোগ ও বিলের বিবরণ সামলান</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>এখনও কোনো গ্রাহক নেই</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>এখনও কোনো ইনভয়েস নেই</translation>
    </message>
    <message>
        <source>No payments recorded</source>
        <translation>কোনো পেমেন্ট লেখা হয়নি</translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation>পেমেন্টের ইতিহাস</translation>
    </message>
    <message>
        <source>Payment mode</source>
        <translation>পেমেন্টের ধরন</translation>
    </message>
    <message>
        <source>Record Customer Payment</source>
        <translation>গ্রাহকের পেমেন্ট লিখুন</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>পেমেন্ট লিখুন</translation>
    </message>
    <message>
        <source>Reference / notes (optional)</source>
        <translation>রেফারেন্স / নোট (ঐচ্ছিক)</translation>
    </message>
    <message>
        <source>Search by name, GSTIN, phone or email...</source>
        <translation>নাম, GSTIN, ফোন বা ইমেল দিয়ে খুঁজুন...</translation>
    </message>
    <message>
        <source>The payment will be applied to the oldest unpaid invoices first.</source>
        <translation>পেমেন্ট আগে সবচেয়ে পুরোনো বাকি ইনভয়েসে যোগ হবে।</translation>
    </message>
    <message>
        <source>Total billed</source>
        <translation>মোট বিল</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>মোট পরিশোধ</translation>
    </message>
    <message>
        <source> items</source>
        <translation> আইটেম</translation>
    </message>
    <message>
        <source> left</source>
        <translation> বাকি</translation>
    </message>
    <message>
        <source>+@value more</source>
        <translation>+@value আরও</translation>
    </message>
    <message>
        <source>+@value more items</source>
        <translation>+@value আরও আইটেম</translation>
    </message>
    <message>
        <source>+@value more pending</source>
        <translation>+@value আরও বাকি</translation>
    </message>
    <message>
        <source>1 item running low on stock</source>
        <translation>1টি আইটেমের স্টক কম</translation>
    </message>
    <message>
        <source>@count parties</source>
        <translation>@count পার্টি</translation>
    </message>
    <message>
        <source>@invoices invoices past due</source>
        <translation>@invoices বিলের মেয়াদ পেরিয়েছে</translation>
    </message>
    <message>
        <source>@items items need attention</source>
        <translation>@items আইটেমে নজর দিন</translation>
    </message>
    <message>
        <source>@low items running low on stock</source>
        <translation>@lowটি আইটেমের স্টক কম</translation>
    </message>
    <message>
        <source>@low running low</source>
        <translation>@low কম আছে</translation>
    </message>
    <message>
        <source>@outOfStock out of stock</source>
        <translation>@outOfStock স্টক শেষ</translation>
    </message>
    <message>
        <source>@unitOfMeasure  •  @currency cost</source>
        <translation>@unitOfMeasure  •  @currency খরচ</translation>
    </message>
    <message>
        <source>@unpaid bill@value pending</source>
        <translation>@unpaid বিল@value বাকি</translation>
    </message>
    <message>
        <source>@unpaid unpaid · @currencyFormat</source>
        <translation>@unpaid বাকি · @currencyFormat</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Add Stock</source>
        <translation>স্টক যোগ করুন</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>সাপ্লায়ার যোগ করুন</translation>
    </message>
    <message>
        <source>Add stock</source>
        <translation>স্টক যোগ করুন</translation>
    </message>
    <message>
        <source>Alerts &amp; Notifications</source>
        <translation>সতর্কতা ও বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>এ পর্যন্ত</translation>
    </message>
    <message>
        <source>All bills paid</source>
        <translation>সব বিল পরিশোধিত</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>সব সাপ্লায়ার</translation>
    </message>
    <message>
        <source>B2B Invoices</source>
        <translation>B2B বিল</translation>
    </message>
    <message>
        <source>B2C Total</source>
        <translation>B2C মোট</translation>
    </message>
    <message>
        <source>Catalogue items</source>
        <translation>ক্যাটালগ আইটেম</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>আদায়</translation>
    </message>
    <message>
        <source>Create your first invoice to get started</source>
        <translation>শুরু করতে প্রথম বিল বানান</translation>
    </message>
    <message>
        <source>Credit Note Adjustment</source>
        <translation>ক্রেডিট নোট সমন্বয়</translation>
    </message>
    <message>
        <source>Credit Notes Count</source>
        <translation>ক্রেডিট নোট সংখ্যা</translation>
    </message>
    <message>
        <source>Current inventory position across your catalogue</source>
        <translation>আপনার ক্যাটালগের বর্তমান স্টক</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Everything is paid up</source>
        <translation>সব পরিশোধ হয়েছে</translation>
    </message>
    <message>
        <source>Expense Ratio</source>
        <translation>খরচের অনুপাত</translation>
    </message>
    <message>
        <source>Failed to load audit logs: @e</source>
        <translation>অডিট লগ লোড হয়নি: @e</translation>
    </message>
    <message>
        <source>Financial overview of your business</source>
        <translation>আপনার ব্যবসার আর্থিক সারাংশ</translation>
    </message>
    <message>
        <source>GSTR-1</source>
        <translation>GSTR-1</translation>
    </message>
    <message>
        <source>GSTR-1 Summary</source>
        <translation>GSTR-1 সারাংশ</translation>
    </message>
    <message>
        <source>GSTR-1, GSTR-3B &amp; Annual Returns</source>
        <translation>GSTR-1, GSTR-3B ও বার্ষিক রিটার্ন</translation>
    </message>
    <message>
        <source>GSTR-3B</source>
        <translation>GSTR-3B</translation>
    </message>
    <message>
        <source>GSTR-3B Summary</source>
        <translation>GSTR-3B সারাংশ</translation>
    </message>
    <message>
        <source>GSTR-9 (Annual)</source>
        <translation>GSTR-9 (বার্ষিক)</translation>
    </message>
    <message>
        <source>GSTR-9 Annual Return (@value)</source>
        <translation>GSTR-9 বার্ষিক রিটার্ন (@value)</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>মোট মার্জিন</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>মোট লাভ</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Hi, @name 👋</source>
        <translation>নমস্কার, @name 👋</translation>
    </message>
    <message>
        <source>ITC CGST</source>
        <translation>ITC CGST</translation>
    </message>
    <message>
        <source>ITC Cess</source>
        <translation>ITC সেস</translation>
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
        <translation>আইটেম</translation>
    </message>
    <message>
        <source>In catalogue</source>
        <translation>ক্যাটালগে</translation>
    </message>
    <message>
        <source>Input Tax Credit</source>
        <translation>ইনপুট ট্যাক্স ক্রেডিট</translation>
    </message>
    <message>
        <source>Item stock details</source>
        <translation>আইটেম স্টকের বিবরণ</translation>
    </message>
    <message>
        <source>Last 7 days daily revenue</source>
        <translation>গত 7 দিনের দৈনিক বিক্রি</translation>
    </message>
    <message>
        <source>Less: Cost of Goods (Purchases)</source>
        <translation>বাদ: মালের খরচ (কেনা)</translation>
    </message>
    <message>
        <source>Less: Operating Expenses</source>
        <translation>বাদ: চালু খরচ</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>কম স্টক</translation>
    </message>
    <message>
        <source>Low stock</source>
        <translation>কম স্টক</translation>
    </message>
    <message>
        <source>Money to collect</source>
        <translation>আদায় বাকি</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>মাসিক</translation>
    </message>
    <message>
        <source>Net Margin</source>
        <translation>নিট মার্জিন</translation>
    </message>
    <message>
        <source>Net Profit / (Loss)</source>
        <translation>নিট লাভ / (ক্ষতি)</translation>
    </message>
    <message>
        <source>Net Tax Payable</source>
        <translation>দেয় নিট ট্যাক্স</translation>
    </message>
    <message>
        <source>New party</source>
        <translation>নতুন পার্টি</translation>
    </message>
    <message>
        <source>New vendor</source>
        <translation>নতুন সাপ্লায়ার</translation>
    </message>
    <message>
        <source>No audit logs found</source>
        <translation>কোনো অডিট লগ নেই</translation>
    </message>
    <message>
        <source>No catalogue items yet</source>
        <translation>ক্যাটালগে এখনও কোনো আইটেম নেই</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>কোনো ডেটা নেই</translation>
    </message>
    <message>
        <source>Nothing pending</source>
        <translation>কিছু বাকি নেই</translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>স্টক শেষ</translation>
    </message>
    <message>
        <source>Output CGST</source>
        <translation>আউটপুট CGST</translation>
    </message>
    <message>
        <source>Output Cess</source>
        <translation>আউটপুট সেস</translation>
    </message>
    <message>
        <source>Output IGST</source>
        <translation>আউটপুট IGST</translation>
    </message>
    <message>
        <source>Output SGST</source>
        <translation>আউটপুট SGST</translation>
    </message>
    <message>
        <source>Outward Taxable</source>
        <translation>বিক্রির করযোগ্য মূল্য</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>মেয়াদোত্তীর্ণ</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Breakdown</source>
        <translation>লাভ-ক্ষতির বিবরণ</translation>
    </message>
    <message>
        <source>Profit &amp; Loss Statement</source>
        <translation>লাভ-ক্ষতির হিসাব</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>লাভ-ক্ষতি</translation>
    </message>
    <message>
        <source>REORDER</source>
        <translation>রিঅর্ডার</translation>
    </message>
    <message>
        <source>Recent Invoices</source>
        <translation>সাম্প্রতিক বিল</translation>
    </message>
    <message>
        <source>Record stock received</source>
        <translation>আসা স্টক লিখুন</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>আয়</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>অবস্থা</translation>
    </message>
    <message>
        <source>STOCK</source>
        <translation>স্টক</translation>
    </message>
    <message>
        <source>Sales Performance</source>
        <translation>বিক্রির হাল</translation>
    </message>
    <message>
        <source>Sales Revenue</source>
        <translation>বিক্রির আয়</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>মাস বাছুন</translation>
    </message>
    <message>
        <source>Showing @visible of @items</source>
        <translation>@items-এর মধ্যে @visible দেখানো হচ্ছে</translation>
    </message>
    <message>
        <source>Stock History</source>
        <translation>স্টকের ইতিহাস</translation>
    </message>
    <message>
        <source>Stock Overview</source>
        <translation>স্টকের অবস্থা</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>স্টকের মূল্য</translation>
    </message>
    <message>
        <source>System activity and change history</source>
        <translation>সিস্টেমের কাজ ও পরিবর্তনের ইতিহাস</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>এই মাসে</translation>
    </message>
    <message>
        <source>TO COLLECT</source>
        <translation>আদায় বাকি</translation>
    </message>
    <message>
        <source>Tax Rate Breakdown</source>
        <translation>কর হার অনুযায়ী</translation>
    </message>
    <message>
        <source>Taxable: ₹@value | Tax: ₹@value2</source>
        <translation>করযোগ্য: ₹@value | কর: ₹@value2</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>আদায় বাকি</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Total ITC Claimed</source>
        <translation>মোট ITC দাবি</translation>
    </message>
    <message>
        <source>Total Invoices</source>
        <translation>মোট বিল</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>মোট আয়</translation>
    </message>
    <message>
        <source>Total Tax Collected</source>
        <translation>মোট আদায়কৃত কর</translation>
    </message>
    <message>
        <source>Total Tax Paid</source>
        <translation>মোট দেওয়া কর</translation>
    </message>
    <message>
        <source>Total Taxable Value</source>
        <translation>মোট করযোগ্য মূল্য</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>মোট টার্নওভার</translation>
    </message>
    <message>
        <source>Total active</source>
        <translation>মোট সক্রিয়</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>প্রবণতা</translation>
    </message>
    <message>
        <source>Units in stock</source>
        <translation>স্টকে ইউনিট</translation>
    </message>
    <message>
        <source>User #@userId</source>
        <translation>ইউজার #@userId</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>সব দেখুন</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>সব দেখুন</translation>
    </message>
    <message>
        <source>View catalogue</source>
        <translation>ক্যাটালগ দেখুন</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>সাপ্তাহিক</translation>
    </message>
    <message>
        <source>Welcome back, @value 👋</source>
        <translation>আবার স্বাগতম, @value 👋</translation>
    </message>
    <message>
        <source>Your business at a glance</source>
        <translation>এক নজরে আপনার ব্যবসা</translation>
    </message>
    <message>
        <source>there</source>
        <translation>বন্ধু</translation>
    </message>
    <message>
        <source>@count invoice(s)</source>
        <translation>@count বিল</translation>
    </message>
    <message>
        <source>@itemName - Inventory</source>
        <translation>@itemName - স্টক</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>এই নামে ক্যাটাগরি আগেই আছে</translation>
    </message>
    <message>
        <source>A supplier with the same name and phone already exists.</source>
        <translation>একই নাম ও ফোনের সাপ্লায়ার আগেই আছে।</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>খরচ যোগ করুন</translation>
    </message>
    <message>
        <source>Add Stock IN</source>
        <translation>স্টক IN যোগ করুন</translation>
    </message>
    <message>
        <source>Add products or services to your catalogue</source>
        <translation>আপনার তালিকায় পণ্য বা সেবা যোগ করুন</translation>
    </message>
    <message>
        <source>Amount *</source>
        <translation>পরিমাণ *</translation>
    </message>
    <message>
        <source>An item named &quot;@trimmedName&quot; already exists.</source>
        <translation>&quot;@trimmedName&quot; নামে আইটেম আগেই আছে।</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>ব্যাংক</translation>
    </message>
    <message>
        <source>Bank Details</source>
        <translation>ব্যাংকের বিবরণ</translation>
    </message>
    <message>
        <source>Base Price / unit</source>
        <translation>মূল দাম / ইউনিট</translation>
    </message>
    <message>
        <source>Base cost</source>
        <translation>মূল খরচ</translation>
    </message>
    <message>
        <source>Branch Name</source>
        <translation>শাখার নাম</translation>
    </message>
    <message>
        <source>CESS %</source>
        <translation>CESS %</translation>
    </message>
    <message>
        <source>CESS Rate (%)</source>
        <translation>CESS হার (%)</translation>
    </message>
    <message>
        <source>CESS rate</source>
        <translation>CESS হার</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>কার্ড</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Cost with tax</source>
        <translation>ট্যাক্সসহ খরচ</translation>
    </message>
    <message>
        <source>Current Stock</source>
        <translation>বর্তমান স্টক</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>আইটেম মুছুন</translation>
    </message>
    <message>
        <source>Delete Supplier</source>
        <translation>সাপ্লায়ার মুছুন</translation>
    </message>
    <message>
        <source>Delete &quot;@itemName&quot;? This cannot be undone.</source>
        <translation>&quot;@itemName&quot; মুছবেন? এটি ফেরানো যাবে না।</translation>
    </message>
    <message>
        <source>Delete supplier &quot;@name&quot;? This cannot be undone.</source>
        <translation>সাপ্লায়ার &quot;@name&quot; মুছবেন? এটি ফেরানো যাবে না।</translation>
    </message>
    <message>
        <source>Description *</source>
        <translation>বিবরণ *</translation>
    </message>
    <message>
        <source>Description and amount are required</source>
        <translation>বিবরণ ও পরিমাণ আবশ্যক</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>খরচ সম্পাদনা</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>আইটেম সম্পাদনা</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>সাপ্লায়ার সম্পাদনা</translation>
    </message>
    <message>
        <source>Error: @error</source>
        <translation>ত্রুটি: @error</translation>
    </message>
    <message>
        <source>Excl. GST (₹)</source>
        <translation>GST ছাড়া (₹)</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>খরচের ক্যাটাগরি</translation>
    </message>
    <message>
        <source>GST %</source>
        <translation>GST %</translation>
    </message>
    <message>
        <source>GST Amount</source>
        <translation>GST পরিমাণ</translation>
    </message>
    <message>
        <source>GST Rate</source>
        <translation>GST হার</translation>
    </message>
    <message>
        <source>GST Rate (%)</source>
        <translation>GST হার (%)</translation>
    </message>
    <message>
        <source>GST rate</source>
        <translation>GST হার</translation>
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
        <translation>HSN/SAC কোড</translation>
    </message>
    <message>
        <source>HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value</source>
        <translation>HSN: @hsnSacCode • ₹ @sellingPrice • @gstRate% GST@value</translation>
    </message>
    <message>
        <source>ITEM NAME</source>
        <translation>আইটেমের নাম</translation>
    </message>
    <message>
        <source>Incl. GST (₹)</source>
        <translation>GST সহ (₹)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>স্টক</translation>
    </message>
    <message>
        <source>Inventory History</source>
        <translation>স্টকের ইতিহাস</translation>
    </message>
    <message>
        <source>Invoice Sold</source>
        <translation>ইনভয়েসে বিক্রি</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>ইনভয়েস নং</translation>
    </message>
    <message>
        <source>Invoices containing other items are not shown here.</source>
        <translation>অন্য আইটেমের ইনভয়েস এখানে দেখানো হয় না।</translation>
    </message>
    <message>
        <source>Invoices containing this item</source>
        <translation>এই আইটেমের ইনভয়েস</translation>
    </message>
    <message>
        <source>Item Catalogue</source>
        <translation>আইটেম তালিকা</translation>
    </message>
    <message>
        <source>Item Invoice History</source>
        <translation>আইটেমের ইনভয়েস ইতিহাস</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>আইটেমের নাম</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>আইটেমের নাম</translation>
    </message>
    <message>
        <source>Item total</source>
        <translation>আইটেম মোট</translation>
    </message>
    <message>
        <source>Item value</source>
        <translation>আইটেমের মূল্য</translation>
    </message>
    <message>
        <source>Manage products, services and tax rates</source>
        <translation>পণ্য, সেবা ও ট্যাক্স হার সামলান</translation>
    </message>
    <message>
        <source>Manage your suppliers and vendors</source>
        <translation>আপনার সাপ্লায়ার ও বিক্রেতা সামলান</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>নতুন ক্যাটাগরির নাম</translation>
    </message>
    <message>
        <source>No expenses found</source>
        <translation>কোনো খরচ পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>No invoices for @itemName yet</source>
        <translation>@itemName এর এখনও কোনো ইনভয়েস নেই</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>এখনও কোনো আইটেম নেই</translation>
    </message>
    <message>
        <source>No transaction history found</source>
        <translation>কোনো লেনদেন পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Only the selected item’s quantity and prices are shown.</source>
        <translation>শুধু বাছাই করা আইটেমের পরিমাণ ও দাম দেখানো হয়।</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>পেমেন্ট</translation>
    </message>
    <message>
        <source>Phone: @phone</source>
        <translation>ফোন: @phone</translation>
    </message>
    <message>
        <source>Products &amp; Services</source>
        <translation>পণ্য ও সেবা</translation>
    </message>
    <message>
        <source>Purchase (Excl.)</source>
        <translation>ক্রয় (GST ছাড়া)</translation>
    </message>
    <message>
        <source>Purchase (Incl.)</source>
        <translation>ক্রয় (GST সহ)</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>ক্রয়মূল্য</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>ক্রয়মূল্য</translation>
    </message>
    <message>
        <source>Quantity sold</source>
        <translation>বিক্রির পরিমাণ</translation>
    </message>
    <message>
        <source>Ref: @receiptReference</source>
        <translation>রেফ: @receiptReference</translation>
    </message>
    <message>
        <source>Reference / Notes</source>
        <translation>রেফারেন্স / নোট</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>পুনরায় অর্ডারের স্তর</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>বিক্রয়মূল্য</translation>
    </message>
    <message>
        <source>Sale price with tax</source>
        <translation>ট্যাক্সসহ বিক্রয়মূল্য</translation>
    </message>
    <message>
        <source>Search by name or HSN/SAC code...</source>
        <translation>নাম বা HSN/SAC কোডে খুঁজুন...</translation>
    </message>
    <message>
        <source>Search expenses...</source>
        <translation>খরচ খুঁজুন...</translation>
    </message>
    <message>
        <source>Search suppliers...</source>
        <translation>সাপ্লায়ার খুঁজুন...</translation>
    </message>
    <message>
        <source>Selling (Excl.)</source>
        <translation>বিক্রয় (GST ছাড়া)</translation>
    </message>
    <message>
        <source>Selling (Incl.)</source>
        <translation>বিক্রয় (GST সহ)</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>বিক্রয়মূল্য</translation>
    </message>
    <message>
        <source>Selling price cannot be empty when editing an item. Please enter a value or cancel.</source>
        <translation>আইটেম সম্পাদনার সময় বিক্রয়মূল্য খালি রাখা যাবে না। দাম লিখুন বা বাতিল করুন।</translation>
    </message>
    <message>
        <source>State Code</source>
        <translation>রাজ্য কোড</translation>
    </message>
    <message>
        <source>Stock Added</source>
        <translation>স্টক যোগ হয়েছে</translation>
    </message>
    <message>
        <source>Supplier name</source>
        <translation>সাপ্লায়ারের নাম</translation>
    </message>
    <message>
        <source>Taxable: ₹@taxableAmount</source>
        <translation>করযোগ্য: ₹@taxableAmount</translation>
    </message>
    <message>
        <source>This item is no longer in the catalogue</source>
        <translation>এই আইটেম আর তালিকায় নেই</translation>
    </message>
    <message>
        <source>This item is used in @count purchase line(s).</source>
        <translation>এই আইটেম @count ক্রয় লাইনে ব্যবহৃত।</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>মোট খরচ</translation>
    </message>
    <message>
        <source>Track and manage business expenses</source>
        <translation>ব্যবসার খরচ দেখুন ও সামলান</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>ক্যাটাগরি ছাড়া</translation>
    </message>
    <message>
        <source>Unit (PCS / KG...)</source>
        <translation>ইউনিট (PCS / KG...)</translation>
    </message>
    <message>
        <source>Unknown customer</source>
        <translation>অজানা গ্রাহক</translation>
    </message>
    <message>
        <source> + @cessRate% CESS</source>
        <translation> + @cessRate% CESS</translation>
    </message>
    <message>
        <source>
Ref: @referenceId</source>
        <translation>
রেফ: @referenceId</translation>
    </message>
    <message>
        <source>Manage company profile, backups and app information</source>
        <translation>কোম্পানির প্রোফাইল, ব্যাকআপ ও অ্যাপের তথ্য সামলান</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>কোম্পানির প্রোফাইল</translation>
    </message>
    <message>
        <source>Edit Business Details</source>
        <translation>ব্যবসার বিবরণ বদলান</translation>
    </message>
    <message>
        <source>Update company name, GST, contact, and address@status</source>
        <translation>কোম্পানির নাম, GST, যোগাযোগ ও ঠিকানা বদলান@status</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>অ্যাপ</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>সংস্করণের তথ্য</translation>
    </message>
    <message>
        <source>ZUB Desktop v@version</source>
        <translation>ZUB ডেস্কটপ v@version</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>সর্বশেষ</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>আপডেট দেখুন</translation>
    </message>
    <message>
        <source>Check if a new version is available</source>
        <translation>নতুন সংস্করণ এসেছে কি না দেখুন</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>পরিষেবার শর্তাবলি</translation>
    </message>
    <message>
        <source>View software usage guidelines</source>
        <translation>সফটওয়্যার ব্যবহারের নিয়ম দেখুন</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>ডেটা ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>ডেটার ব্যাকআপ নিন</translation>
    </message>
    <message>
        <source>Save an encrypted .zubbak file of all your data</source>
        <translation>আপনার সব ডেটার এনক্রিপ্ট করা .zubbak ফাইল সেভ করুন</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>ডেটা ফিরিয়ে আনুন</translation>
    </message>
    <message>
        <source>Restore from a previously saved backup file</source>
        <translation>আগে সেভ করা ব্যাকআপ ফাইল থেকে ফিরিয়ে আনুন</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>ব্যাকআপ পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Enter a strong password to encrypt your local backup. You will need this to restore.</source>
        <translation>আপনার ব্যাকআপ এনক্রিপ্ট করতে একটি শক্ত পাসওয়ার্ড দিন। ফিরিয়ে আনতে এটি লাগবে।</translation>
    </message>
    <message>
        <source>Save Encrypted Backup</source>
        <translation>এনক্রিপ্ট করা ব্যাকআপ সেভ করুন</translation>
    </message>
    <message>
        <source>Encrypted backups (*.zubbak)</source>
        <translation>এনক্রিপ্ট করা ব্যাকআপ (*.zubbak)</translation>
    </message>
    <message>
        <source>Select Encrypted Backup</source>
        <translation>এনক্রিপ্ট করা ব্যাকআপ বেছে নিন</translation>
    </message>
    <message>
        <source>Restore Password</source>
        <translation>রিস্টোর পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Enter the password used to encrypt this backup.</source>
        <translation>এই ব্যাকআপ এনক্রিপ্ট করার সময় দেওয়া পাসওয়ার্ডটি দিন।</translation>
    </message>
    <message>
        <source>Restore Backup Preview</source>
        <translation>ব্যাকআপের প্রিভিউ</translation>
    </message>
    <message>
        <source>WARNING: This will overwrite current ZUB data with this backup.</source>
        <translation>সতর্কতা: এতে ZUB-এর বর্তমান ডেটা এই ব্যাকআপ দিয়ে বদলে যাবে।</translation>
    </message>
    <message>
        <source>Proceed to Restore</source>
        <translation>রিস্টোর করুন</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>পাসওয়ার্ড লুকান</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>পাসওয়ার্ড দেখান</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>পাসওয়ার্ড আবার দিন</translation>
    </message>
    <message>
        <source> · Saving to your Google account...</source>
        <translation> · আপনার Google অ্যাকাউন্টে সেভ হচ্ছে...</translation>
    </message>
    <message>
        <source> · Not saved to your Google account yet (will retry)</source>
        <translation> · এখনও Google অ্যাকাউন্টে সেভ হয়নি (আবার চেষ্টা হবে)</translation>
    </message>
    <message>
        <source> · Saved to your Google account</source>
        <translation> · আপনার Google অ্যাকাউন্টে সেভ হয়েছে</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>কখনও না</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>পাসওয়ার্ড দুটি মিলছে না</translation>
    </message>
    <message>
        <source>Encrypted backup saved to @outputFile</source>
        <translation>এনক্রিপ্ট করা ব্যাকআপ এখানে সেভ হয়েছে: @outputFile</translation>
    </message>
    <message>
        <source>Error: @e</source>
        <translation>সমস্যা: @e</translation>
    </message>
    <message>
        <source>Database has been restored successfully.</source>
        <translation>ডেটা সফলভাবে ফিরিয়ে আনা হয়েছে।</translation>
    </message>
    <message>
        <source>The backup is restored, but the data could not be reloaded: @e</source>
        <translation>ব্যাকআপ ফিরেছে, কিন্তু ডেটা আবার লোড করা গেল না: @e</translation>
    </message>
    <message>
        <source>Company: @value</source>
        <translation>কোম্পানি: @value</translation>
    </message>
    <message>
        <source>Backup format: v@backupVersion</source>
        <translation>ব্যাকআপ ফরম্যাট: v@backupVersion</translation>
    </message>
    <message>
        <source>Created: @formatDateTime</source>
        <translation>তৈরি: @formatDateTime</translation>
    </message>
    <message>
        <source>Tables: @tableCount</source>
        <translation>টেবিল: @tableCount</translation>
    </message>
    <message>
        <source>Total rows: @totalRows</source>
        <translation>মোট সারি: @totalRows</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>পেমেন্ট</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ব্যবহারকারী</translation>
    </message>
    <message>
        <source>The backup file could not be read: @e</source>
        <translation>ব্যাকআপ ফাইল পড়া গেল না: @e</translation>
    </message>
    <message>
        <source>The backup file is larger than 2 GiB.</source>
        <translation>ব্যাকআপ ফাইলটি 2 GiB-এর চেয়ে বড়।</translation>
    </message>
    <message>
        <source>This backup contains tables from a newer app version: @tables</source>
        <translation>এই ব্যাকআপে অ্যাপের নতুন সংস্করণের টেবিল আছে: @tables</translation>
    </message>
    <message>
        <source>This backup does not fit this database: table @table has no column @column.</source>
        <translation>এই ব্যাকআপ এই ডেটাবেসের সঙ্গে মেলে না: টেবিল @table-এ @column কলাম নেই।</translation>
    </message>
    <message>
        <source>This backup is damaged: @table row @row refers to a missing record.</source>
        <translation>এই ব্যাকআপ নষ্ট: @table-এর সারি @row এমন রেকর্ডের দিকে নির্দেশ করে যা নেই।</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Tarvellon. Please update Tarvellon.</source>
        <translation>এই ব্যাকআপ Tarvellon-এর নতুন সংস্করণে তৈরি। অনুগ্রহ করে Tarvellon আপডেট করুন।</translation>
    </message>
    <message>
        <source>Incorrect password or corrupted backup file.</source>
        <translation>ভুল পাসওয়ার্ড বা নষ্ট ব্যাকআপ ফাইল।</translation>
    </message>
    <message>
        <source>Database not connected.</source>
        <translation>ডেটাবেস সংযুক্ত নেই।</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>অ্যাকাউন্ট মুছুন</translation>
    </message>
    <message>
        <source>Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.</source>
        <translation>অ্যাকাউন্ট মোছা স্থায়ী, আর ফেরানো যায় না। আগে আপনার ডেটা এক্সপোর্ট করুন — মোছার পরে তা আর ফিরে পাওয়া যাবে না।</translation>
    </message>
    <message>
        <source>What will be deleted</source>
        <translation>কী কী মুছে যাবে</translation>
    </message>
    <message>
        <source>Your Tarvellon account and its Google sign-in link</source>
        <translation>আপনার Tarvellon অ্যাকাউন্ট এবং তার Google সাইন-ইন লিংক</translation>
    </message>
    <message>
        <source>Business details saved online (company name, GSTIN, address, phone, email)</source>
        <translation>অনলাইনে রাখা ব্যবসার তথ্য (কোম্পানির নাম, GSTIN, ঠিকানা, ফোন, ইমেল)</translation>
    </message>
    <message>
        <source>All business data on this device: customers, invoices, products, stock, payments, expenses and payroll</source>
        <translation>এই ডিভাইসে ব্যবসার সব ডেটা: গ্রাহক, বিল, পণ্য, স্টক, পেমেন্ট, খরচ আর বেতন</translation>
    </message>
    <message>
        <source>What stays: wallet top-up and message-charge records, without your customers&apos; details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.</source>
        <translation>যা থাকবে: ওয়ালেট টপ-আপ আর মেসেজ চার্জের রেকর্ড, আপনার গ্রাহকদের তথ্য ছাড়া, যতদিন ভারতীয় কর আইন চায়। আপনার সেভ করা ব্যাকআপ ফাইল আর Google Drive-এর ব্যাকআপ মোছা হবে না।</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>আপনার ডেটা এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.</source>
        <translation>আপনার সব ডেটার একটি এনক্রিপ্টেড ব্যাকআপ ফাইল (.zubbak) সেভ করুন। পাসওয়ার্ড যত্ন করে রাখুন — Tarvellon-এ ব্যাকআপ ফেরাতে এটি লাগবে।</translation>
    </message>
    <message>
        <source>Backup saved: @exportedPath</source>
        <translation>ব্যাকআপ সেভ হয়েছে: @exportedPath</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>আবার এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>ব্যাকআপ এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>আপনার অ্যাকাউন্ট মুছুন</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away.</source>
        <translation>নিশ্চিত করতে @confirmationWord লিখুন। আপনার অ্যাকাউন্ট আর এই ডিভাইসের ডেটা সঙ্গে সঙ্গে মুছে যাবে।</translation>
    </message>
    <message>
        <source>Export your data first. Deleting unlocks after the backup is saved.</source>
        <translation>আগে আপনার ডেটা এক্সপোর্ট করুন। ব্যাকআপ সেভ হলে তবেই মোছা যাবে।</translation>
    </message>
    <message>
        <source>Type @confirmationWord to confirm</source>
        <translation>নিশ্চিত করতে @confirmationWord লিখুন</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>মোছা হচ্ছে...</translation>
    </message>
    <message>
        <source>Delete My Account</source>
        <translation>আমার অ্যাকাউন্ট মুছুন</translation>
    </message>
    <message>
        <source>Wallet Balance Too Low</source>
        <translation>ওয়ালেটে ব্যালান্স কম</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>টাকা যোগ করুন</translation>
    </message>
    <message>
        <source>Wallet balance</source>
        <translation>ওয়ালেট ব্যালান্স</translation>
    </message>
    <message>
        <source>Wallet frozen — contact support</source>
        <translation>ওয়ালেট আটকানো আছে — সাপোর্টে যোগাযোগ করুন</translation>
    </message>
    <message>
        <source>Reopen payment page</source>
        <translation>পেমেন্ট পেজ আবার খুলুন</translation>
    </message>
    <message>
        <source>Copy payment link</source>
        <translation>পেমেন্ট লিংক কপি করুন</translation>
    </message>
    <message>
        <source>Add Money to Wallet</source>
        <translation>ওয়ালেটে টাকা যোগ করুন</translation>
    </message>
    <message>
        <source>Amount (₹)</source>
        <translation>পরিমাণ (₹)</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>আপনি দেবেন</translation>
    </message>
    <message>
        <source>Payment gateway fee</source>
        <translation>পেমেন্ট গেটওয়ে চার্জ</translation>
    </message>
    <message>
        <source>Added to wallet</source>
        <translation>ওয়ালেটে যোগ হবে</translation>
    </message>
    <message>
        <source>A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.</source>
        <translation>আপনার ব্রাউজারে Razorpay-এর নিরাপদ পেমেন্ট পেজ খুলবে। কোনো ওয়েবসাইটে সাইন-ইন লাগবে না। UPI, কার্ড বা নেট ব্যাঙ্কিংয়ে পেমেন্ট করুন; ব্যালান্স এখানে নিজে থেকেই আপডেট হবে।</translation>
    </message>
    <message>
        <source>Continue to Payment</source>
        <translation>পেমেন্টে যান</translation>
    </message>
    <message>
        <source>Wallet Transactions</source>
        <translation>ওয়ালেট লেনদেন</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>মেসেজের ইতিহাস</translation>
    </message>
    <message>
        <source>No wallet transactions yet.
Add money to get started.</source>
        <translation>এখনও কোনো ওয়ালেট লেনদেন নেই।
শুরু করতে টাকা যোগ করুন।</translation>
    </message>
    <message>
        <source>No messages sent yet.
Open an invoice and use the Send button.</source>
        <translation>এখনও কোনো মেসেজ পাঠানো হয়নি।
একটি বিল খুলে পাঠান বোতাম ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Prepaid balance for WhatsApp invoice and reminder messages</source>
        <translation>WhatsApp বিল আর রিমাইন্ডার মেসেজের জন্য প্রিপেড ব্যালান্স</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection.</source>
        <translation>সার্ভারে পৌঁছানো গেল না। আপনার ইন্টারনেট সংযোগ দেখুন।</translation>
    </message>
    <message>
        <source>Link a Google account in Settings first.</source>
        <translation>আগে সেটিংসে একটি Google অ্যাকাউন্ট যুক্ত করুন।</translation>
    </message>
    <message>
        <source>Could not reach the wallet service. Check your internet connection and try again.</source>
        <translation>ওয়ালেট পরিষেবায় পৌঁছানো গেল না। ইন্টারনেট সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Sign in with Google first.</source>
        <translation>আগে Google দিয়ে সাইন ইন করুন।</translation>
    </message>
    <message>
        <source>The wallet service returned an invalid order. Try again.</source>
        <translation>ওয়ালেট পরিষেবা ভুল অর্ডার দিয়েছে। আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>This invoice is cancelled.</source>
        <translation>এই বিলটি বাতিল।</translation>
    </message>
    <message>
        <source>Customer has no phone number</source>
        <translation>গ্রাহকের ফোন নম্বর নেই</translation>
    </message>
    <message>
        <source>Customer phone number is not valid</source>
        <translation>গ্রাহকের ফোন নম্বর সঠিক নয়</translation>
    </message>
    <message>
        <source>Save the invoice before sending it.</source>
        <translation>পাঠানোর আগে বিল সেভ করুন।</translation>
    </message>
    <message>
        <source>This message is still being processed. Check Wallet &amp; Messages in a minute before sending it again.</source>
        <translation>এই মেসেজটি এখনও পাঠানো হচ্ছে। আবার পাঠানোর আগে এক মিনিট পরে ওয়ালেট ও মেসেজ দেখুন।</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>মেসেজ পাঠানো গেল না।</translation>
    </message>
    <message>
        <source>This phone number is not on WhatsApp.</source>
        <translation>এই ফোন নম্বরটি WhatsApp-এ নেই।</translation>
    </message>
    <message>
        <source>Too many messages right now. Try again in a minute.</source>
        <translation>এখন অনেক বেশি মেসেজ যাচ্ছে। এক মিনিট পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>WhatsApp sending is not available right now. Try again later or contact support.</source>
        <translation>এখন WhatsApp-এ পাঠানো যাচ্ছে না। পরে চেষ্টা করুন বা সাপোর্টে যোগাযোগ করুন।</translation>
    </message>
    <message>
        <source>Auto reminders: @sent sent, @already already sent today</source>
        <translation>অটো রিমাইন্ডার: @sent পাঠানো হয়েছে, @already আজ আগেই পাঠানো</translation>
    </message>
    <message>
        <source>, stopped — wallet balance too low</source>
        <translation>, থেমেছে — ওয়ালেট ব্যালান্স কম</translation>
    </message>
    <message>
        <source>, @count failed</source>
        <translation>, @count ব্যর্থ</translation>
    </message>
    <message>
        <source> — stopped: @reason</source>
        <translation> — থেমেছে: @reason</translation>
    </message>
    <message>
        <source>auto backup</source>
        <translation>অটো ব্যাকআপ</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>ড্রাইভ</translation>
    </message>
    <message>
        <source>session</source>
        <translation>সেশন</translation>
    </message>
    <message>
        <source>database</source>
        <translation>ডেটাবেস</translation>
    </message>
    <message>
        <source>google link</source>
        <translation>Google লিংক</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>পছন্দের সেটিংস</translation>
    </message>
    <message>
        <source>wallet cache</source>
        <translation>ওয়ালেট ক্যাশ</translation>
    </message>
    <message>
        <source>billing</source>
        <translation>বিলিং</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>কেনাকাটা</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>বেতন</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>এখনও পাওয়া যাচ্ছে না</translation>
    </message>
    <message>
        <source>Turn on in Settings</source>
        <translation>সেটিংসে চালু করুন</translation>
    </message>
    <message>
        <source>Wallet balance too low</source>
        <translation>ওয়ালেট ব্যালান্স কম</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>পাঠানো হচ্ছে...</translation>
    </message>
    <message>
        <source>This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.</source>
        <translation>এই মেসেজের জন্য @formatPaise লাগবে, কিন্তু আপনার ওয়ালেটে আছে @formatPaise2। এগোতে অন্তত @formatPaise3 যোগ করুন।</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>customer</source>
        <translation>গ্রাহক</translation>
    </message>
    <message>
        <source>Payment reminder sent to @name (@price used).</source>
        <translation>@name-কে পেমেন্ট রিমাইন্ডার পাঠানো হয়েছে (@price খরচ)।</translation>
    </message>
    <message>
        <source>Invoice details sent to @name (@price used).</source>
        <translation>@name-কে বিলের তথ্য পাঠানো হয়েছে (@price খরচ)।</translation>
    </message>
    <message>
        <source>This invoice already got a reminder today. Try again tomorrow.</source>
        <translation>এই বিলের রিমাইন্ডার আজ চলে গেছে। কাল আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The amount was returned to your wallet.</source>
        <translation>টাকা আপনার ওয়ালেটে ফেরত গেছে।</translation>
    </message>
    <message>
        <source>Send payment reminder</source>
        <translation>পেমেন্ট রিমাইন্ডার পাঠান</translation>
    </message>
    <message>
        <source>Maximum per top-up is @formatPaise.</source>
        <translation>একবারে সর্বোচ্চ @formatPaise যোগ করা যায়।</translation>
    </message>
    <message>
        <source>Enter at least @formatPaise.</source>
        <translation>অন্তত @formatPaise দিন।</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; on the Wallet screen and open it in any browser.</source>
        <translation>ওয়ালেট স্ক্রিনে &quot;পেমেন্ট লিংক কপি করুন&quot; ব্যবহার করে যেকোনো ব্রাউজারে খুলুন।</translation>
    </message>
    <message>
        <source>Rs. @value was added to your wallet.</source>
        <translation>আপনার ওয়ালেটে Rs. @value যোগ হয়েছে।</translation>
    </message>
    <message>
        <source>Use &quot;Copy payment link&quot; and open it in any browser.</source>
        <translation>&quot;পেমেন্ট লিংক কপি করুন&quot; ব্যবহার করে যেকোনো ব্রাউজারে খুলুন।</translation>
    </message>
    <message>
        <source>Paste it into any browser to pay @formatPaise.</source>
        <translation>@formatPaise পেমেন্ট করতে এটি যেকোনো ব্রাউজারে পেস্ট করুন।</translation>
    </message>
    <message>
        <source>@price / message</source>
        <translation>@price / মেসেজ</translation>
    </message>
    <message>
        <source>Preparing payment...</source>
        <translation>পেমেন্ট তৈরি হচ্ছে...</translation>
    </message>
    <message>
        <source>Waiting for payment in your browser...</source>
        <translation>ব্রাউজারে পেমেন্টের অপেক্ষা...</translation>
    </message>
    <message>
        <source>Minimum @formatPaise</source>
        <translation>অন্তত @formatPaise</translation>
    </message>
    <message>
        <source>Money added (Razorpay)</source>
        <translation>টাকা যোগ হয়েছে (Razorpay)</translation>
    </message>
    <message>
        <source>Message sent@value</source>
        <translation>মেসেজ পাঠানো হয়েছে@value</translation>
    </message>
    <message>
        <source>Refund — message failed</source>
        <translation>রিফান্ড — মেসেজ যায়নি</translation>
    </message>
    <message>
        <source>Adjusted by support</source>
        <translation>সাপোর্ট ঠিক করেছে</translation>
    </message>
    <message>
        <source>Balance @formatPaise</source>
        <translation>ব্যালান্স @formatPaise</translation>
    </message>
    <message>
        <source>Backups cannot be saved in this version of Tarvellon yet.</source>
        <translation>Tarvellon-এর এই সংস্করণে এখনও ব্যাকআপ সেভ করা যায় না।</translation>
    </message>
    <message>
        <source>Your message wallet and any balance in it</source>
        <translation>আপনার মেসেজ ওয়ালেট আর তার ব্যালান্স</translation>
    </message>
    <message>
        <source>Your message wallet — the @formatPaise balance will be lost. Email @email before deleting if you need help with it.</source>
        <translation>আপনার মেসেজ ওয়ালেট — @formatPaise ব্যালান্স হারিয়ে যাবে। এ নিয়ে সাহায্য লাগলে মোছার আগে @email-এ ইমেল করুন।</translation>
    </message>
    <message>
        <source>Your message wallet</source>
        <translation>আপনার মেসেজ ওয়ালেট</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your internet connection and try again.</source>
        <translation>সার্ভারে পৌঁছানো গেল না। ইন্টারনেট সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Your online account was deleted, but this computer could not be wiped completely: @steps</source>
        <translation>আপনার অনলাইন অ্যাকাউন্ট মোছা হয়েছে, কিন্তু এই কম্পিউটার থেকে সব মোছা গেল না: @steps</translation>
    </message>
    <message>
        <source>Your account and the data on this device have been deleted.</source>
        <translation>আপনার অ্যাকাউন্ট আর এই ডিভাইসের ডেটা মুছে ফেলা হয়েছে।</translation>
    </message>
    <message>
        <source>In stock: @fmt @unitOfMeasure</source>
        <translation>স্টকে: @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>No item matches "@searchCtrl"</source>
        <translation>"@searchCtrl"-এর সঙ্গে কোনো আইটেম মেলেনি</translation>
    </message>
    <message>
        <source>Current stock @fmt @unitOfMeasure</source>
        <translation>বর্তমান স্টক @fmt @unitOfMeasure</translation>
    </message>
    <message>
        <source>Purchase price / unit</source>
        <translation>ক্রয়মূল্য / ইউনিট</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>করযোগ্য টাকা</translation>
    </message>
    <message>
        <source>GST amount</source>
        <translation>GST পরিমাণ</translation>
    </message>
    <message>
        <source>Stock after</source>
        <translation>পরে স্টক</translation>
    </message>
    <message>
        <source>Failed to import suppliers: @e</source>
        <translation>সাপ্লায়ার ইমপোর্ট হয়নি: @e</translation>
    </message>
    <message>
        <source>Failed to import items: @e</source>
        <translation>আইটেম ইমপোর্ট হয়নি: @e</translation>
    </message>
    <message>
        <source>@count supplier(s) imported</source>
        <translation>@count জন সাপ্লায়ার ইমপোর্ট হয়েছে</translation>
    </message>
    <message>
        <source>No stock items yet</source>
        <translation>এখনও কোনো স্টক আইটেম নেই</translation>
    </message>
    <message>
        <source>Add a product to your catalogue first, then record its stock here.</source>
        <translation>আগে আপনার ক্যাটালগে একটি প্রোডাক্ট যোগ করুন, তারপর এখানে তার স্টক লিখুন।</translation>
    </message>
    <message>
        <source>Which item did you receive?</source>
        <translation>কোন আইটেম এসেছে?</translation>
    </message>
    <message>
        <source>Search item name or HSN</source>
        <translation>আইটেমের নাম বা HSN খুঁজুন</translation>
    </message>
    <message>
        <source>Quantity received</source>
        <translation>আসা পরিমাণ</translation>
    </message>
    <message>
        <source>Add to stock</source>
        <translation>স্টকে যোগ করুন</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Import / Template</source>
        <translation>ইমপোর্ট / টেমপ্লেট</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>টেমপ্লেট ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel থেকে ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export / Open Excel</source>
        <translation>এক্সপোর্ট / Excel খুলুন</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx *.xls)</source>
        <translation>Excel ওয়ার্কবুক (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Send Reminders</source>
        <translation>রিমাইন্ডার পাঠান</translation>
    </message>
    <message>
        <source>Connect to the internet to send reminders.</source>
        <translation>রিমাইন্ডার পাঠাতে ইন্টারনেটে যুক্ত হন।</translation>
    </message>
    <message>
        <source>Turn on WhatsApp messages in Settings first.</source>
        <translation>আগে সেটিংসে WhatsApp মেসেজ চালু করুন।</translation>
    </message>
    <message>
        <source>Send Payment Reminders?</source>
        <translation>পেমেন্ট রিমাইন্ডার পাঠাবেন?</translation>
    </message>
    <message>
        <source>@count overdue invoices will get a reminder on: @channels.

Maximum cost: ₹@cost from your wallet (invoices already reminded today are skipped free of charge).</source>
        <translation>@count বকেয়া বিলে এতে রিমাইন্ডার যাবে: @channels.

সর্বোচ্চ খরচ: ওয়ালেট থেকে ₹@cost (আজ আগেই রিমাইন্ডার পাওয়া বিল বিনা খরচে বাদ যায়)।</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>পাঠান</translation>
    </message>
    <message>
        <source>Sending Reminders...</source>
        <translation>রিমাইন্ডার পাঠানো হচ্ছে...</translation>
    </message>
    <message>
        <source>@done of @total messages processed</source>
        <translation>@total-এর মধ্যে @done মেসেজ হয়ে গেছে</translation>
    </message>
    <message>
        <source>@sent sent, @already already sent today</source>
        <translation>@sent পাঠানো হয়েছে, @already আজ আগেই পাঠানো</translation>
    </message>
    <message>
        <source>, @count still sending</source>
        <translation>, @count এখনও পাঠানো হচ্ছে</translation>
    </message>
    <message>
        <source>, @count without a valid phone number</source>
        <translation>, @count-এর সঠিক ফোন নম্বর নেই</translation>
    </message>
    <message>
        <source> — stopped: wallet balance too low</source>
        <translation> — থেমেছে: ওয়ালেট ব্যালান্স কম</translation>
    </message>
    <message>
        <source>Reminders stopped: @reason</source>
        <translation>রিমাইন্ডার থেমেছে: @reason</translation>
    </message>
    <message>
        <source>1 party</source>
        <translation>1 পার্টি</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 আইটেম</translation>
    </message>
    <message>
        <source>@count items</source>
        <translation>@count আইটেম</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>বছর বাছুন</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>কাস্টমাইজ করুন</translation>
    </message>
    <message>
        <source>Customize Invoice List</source>
        <translation>ইনভয়েস তালিকা কাস্টমাইজ করুন</translation>
    </message>
    <message>
        <source>Compact rows</source>
        <translation>ছোট সারি</translation>
    </message>
    <message>
        <source>Fit approximately 5–8 invoices on one screen</source>
        <translation>এক স্ক্রিনে প্রায় 5–8টি ইনভয়েস</translation>
    </message>
    <message>
        <source>Show tax details</source>
        <translation>ট্যাক্সের বিবরণ দেখান</translation>
    </message>
    <message>
        <source>Taxable value and GST amount</source>
        <translation>করযোগ্য মূল্য ও GST পরিমাণ</translation>
    </message>
    <message>
        <source>Show payment details</source>
        <translation>পেমেন্টের বিবরণ দেখান</translation>
    </message>
    <message>
        <source>Paid amount and balance due</source>
        <translation>পরিশোধিত টাকা ও বাকি</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>হয়ে গেছে</translation>
    </message>
    <message>
        <source>Google Drive Ready</source>
        <translation>Google Drive প্রস্তুত</translation>
    </message>
    <message>
        <source>Google Drive Connected</source>
        <translation>Google Drive যুক্ত আছে</translation>
    </message>
    <message>
        <source>Google Drive Not Connected</source>
        <translation>Google Drive যুক্ত নেই</translation>
    </message>
    <message>
        <source>Connect Google Drive to enable automatic encrypted backup</source>
        <translation>স্বয়ংক্রিয় এনক্রিপ্টেড ব্যাকআপের জন্য Google Drive যুক্ত করুন</translation>
    </message>
    <message>
        <source>@driveBackupStatus  Last: @last  Next: @next</source>
        <translation>@driveBackupStatus  শেষ: @last  পরের: @next</translation>
    </message>
    <message>
        <source>Older backups could not be removed from Google Drive.</source>
        <translation>পুরনো ব্যাকআপ Google Drive থেকে সরানো গেল না।</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Runs @autoBackupFrequency while ZUB is open</source>
        <translation>ZUB খোলা থাকলে @autoBackupFrequency চলে</translation>
    </message>
    <message>
        <source>Automatic backup repeats @autoBackupFrequency</source>
        <translation>স্বয়ংক্রিয় ব্যাকআপ @autoBackupFrequency হয়</translation>
    </message>
    <message>
        <source>Link your Google account for online backups and WhatsApp messages</source>
        <translation>অনলাইন ব্যাকআপ ও WhatsApp মেসেজের জন্য আপনার Google অ্যাকাউন্ট যুক্ত করুন</translation>
    </message>
    <message>
        <source>Linked as @email — tap to change</source>
        <translation>@email দিয়ে যুক্ত — বদলাতে ট্যাপ করুন</translation>
    </message>
    <message>
        <source>@frequency encrypted backup is ready.</source>
        <translation>@frequency এনক্রিপ্টেড ব্যাকআপ প্রস্তুত।</translation>
    </message>
    <message>
        <source>Set a backup password to enable automatic backup.</source>
        <translation>স্বয়ংক্রিয় ব্যাকআপের জন্য ব্যাকআপ পাসওয়ার্ড সেট করুন।</translation>
    </message>
    <message>
        <source>Google account credentials removed from this device.</source>
        <translation>Google অ্যাকাউন্টের তথ্য এই ডিভাইস থেকে সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>Encrypted backup uploaded to Google Drive.</source>
        <translation>এনক্রিপ্টেড ব্যাকআপ Google Drive-এ আপলোড হয়েছে।</translation>
    </message>
    <message>
        <source>A Google Drive backup is already running.</source>
        <translation>একটি Google Drive ব্যাকআপ আগে থেকেই চলছে।</translation>
    </message>
    <message>
        <source>No backup files were found in your Google Drive.</source>
        <translation>আপনার Google Drive-এ কোনো ব্যাকআপ ফাইল পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>Backup @value</source>
        <translation>ব্যাকআপ @value</translation>
    </message>
    <message>
        <source>@type backup - @dateStr</source>
        <translation>@type ব্যাকআপ - @dateStr</translation>
    </message>
    <message>
        <source>ZUB will back up to Google Drive @frequencyLabel while the app runs.</source>
        <translation>অ্যাপ চলার সময় ZUB @frequencyLabel Google Drive-এ ব্যাকআপ নেবে।</translation>
    </message>
    <message>
        <source>Automatic Google Drive backups are turned off.</source>
        <translation>স্বয়ংক্রিয় Google Drive ব্যাকআপ বন্ধ।</translation>
    </message>
    <message>
        <source>Automatic Google Drive backup is now @frequency.</source>
        <translation>স্বয়ংক্রিয় Google Drive ব্যাকআপ এখন @frequency হবে।</translation>
    </message>
    <message>
        <source>Future Google Drive backups will use the new password.</source>
        <translation>এরপরের Google Drive ব্যাকআপ নতুন পাসওয়ার্ডে হবে।</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>প্রতিদিন</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>সেট করা নেই</translation>
    </message>
    <message>
        <source>Uploading Google Drive backup...</source>
        <translation>Google Drive ব্যাকআপ আপলোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Running daily Google Drive backup...</source>
        <translation>দৈনিক Google Drive ব্যাকআপ চলছে...</translation>
    </message>
    <message>
        <source>Running weekly Google Drive backup...</source>
        <translation>সাপ্তাহিক Google Drive ব্যাকআপ চলছে...</translation>
    </message>
    <message>
        <source>Running monthly Google Drive backup...</source>
        <translation>মাসিক Google Drive ব্যাকআপ চলছে...</translation>
    </message>
    <message>
        <source>Daily Google Drive backup completed.</source>
        <translation>দৈনিক Google Drive ব্যাকআপ সম্পূর্ণ।</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup completed.</source>
        <translation>সাপ্তাহিক Google Drive ব্যাকআপ সম্পূর্ণ।</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup completed.</source>
        <translation>মাসিক Google Drive ব্যাকআপ সম্পূর্ণ।</translation>
    </message>
    <message>
        <source>Google Drive backup completed.</source>
        <translation>Google Drive ব্যাকআপ সম্পূর্ণ।</translation>
    </message>
    <message>
        <source>Daily Google Drive backup failed.</source>
        <translation>দৈনিক Google Drive ব্যাকআপ হয়নি।</translation>
    </message>
    <message>
        <source>Weekly Google Drive backup failed.</source>
        <translation>সাপ্তাহিক Google Drive ব্যাকআপ হয়নি।</translation>
    </message>
    <message>
        <source>Monthly Google Drive backup failed.</source>
        <translation>মাসিক Google Drive ব্যাকআপ হয়নি।</translation>
    </message>
    <message>
        <source>Google Drive backup failed.</source>
        <translation>Google Drive ব্যাকআপ হয়নি।</translation>
    </message>
    <message>
        <source>Google Drive Backup</source>
        <translation>Google Drive ব্যাকআপ</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>অটো ব্যাকআপ</translation>
    </message>
    <message>
        <source>Backup Frequency</source>
        <translation>ব্যাকআপ কতবার</translation>
    </message>
    <message>
        <source>Backup frequency</source>
        <translation>ব্যাকআপ কতবার</translation>
    </message>
    <message>
        <source>Disconnect Google Account</source>
        <translation>Google অ্যাকাউন্ট সরান</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google অ্যাকাউন্ট যুক্ত করুন</translation>
    </message>
    <message>
        <source>Remove saved Drive credentials from this device</source>
        <translation>সেভ করা Drive তথ্য এই ডিভাইস থেকে সরান</translation>
    </message>
    <message>
        <source>Sign in to Google Drive for hidden app backups</source>
        <translation>লুকানো অ্যাপ ব্যাকআপের জন্য Google Drive-এ সাইন ইন করুন</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>এখনই ব্যাকআপ নিন</translation>
    </message>
    <message>
        <source>Upload an encrypted backup directly to Google Drive</source>
        <translation>এনক্রিপ্টেড ব্যাকআপ সরাসরি Google Drive-এ আপলোড করুন</translation>
    </message>
    <message>
        <source>Restore from Google Drive</source>
        <translation>Google Drive থেকে রিস্টোর করুন</translation>
    </message>
    <message>
        <source>Download and restore a hidden Drive backup</source>
        <translation>লুকানো Drive ব্যাকআপ ডাউনলোড করে রিস্টোর করুন</translation>
    </message>
    <message>
        <source>Change Backup Password</source>
        <translation>ব্যাকআপ পাসওয়ার্ড বদলান</translation>
    </message>
    <message>
        <source>Use a new password for future Drive backups</source>
        <translation>এরপরের Drive ব্যাকআপের জন্য নতুন পাসওয়ার্ড দিন</translation>
    </message>
    <message>
        <source>Select Backup to Restore</source>
        <translation>রিস্টোরের জন্য ব্যাকআপ বাছুন</translation>
    </message>
    <message>
        <source>Google Account</source>
        <translation>Google অ্যাকাউন্ট</translation>
    </message>
    <message>
        <source>This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.</source>
        <translation>এতে সেভ করা Google তথ্য ও Drive ব্যাকআপ পাসওয়ার্ড এই ডিভাইস থেকে সরে যাবে। Google Drive-এ রাখা ব্যাকআপ মুছবে না।</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Change Google Account?</source>
        <translation>Google অ্যাকাউন্ট বদলাবেন?</translation>
    </message>
    <message>
        <source>This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account&apos;s wallet. Your ZUB data on this device is not changed.</source>
        <translation>এতে এই ডিভাইস যুক্ত Google অ্যাকাউন্ট থেকে সাইন আউট হবে। মেসেজ ওয়ালেট Google অ্যাকাউন্টের, তাই অন্য অ্যাকাউন্ট যুক্ত করলে সেই অ্যাকাউন্টের ওয়ালেট আসবে। এই ডিভাইসের ZUB ডেটা বদলাবে না।</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>অ্যাকাউন্ট বদলান</translation>
    </message>
    <message>
        <source>Set Drive Backup Password</source>
        <translation>Drive ব্যাকআপ পাসওয়ার্ড সেট করুন</translation>
    </message>
    <message>
        <source>Change Drive Backup Password</source>
        <translation>Drive ব্যাকআপ পাসওয়ার্ড বদলান</translation>
    </message>
    <message>
        <source>Set one password for Google Drive backups. Keep it safe because it is required to restore backups.</source>
        <translation>Google Drive ব্যাকআপের জন্য একটি পাসওয়ার্ড রাখুন। এটি যত্নে রাখুন, ব্যাকআপ রিস্টোর করতে এটাই লাগবে।</translation>
    </message>
    <message>
        <source>This password will be used for new Google Drive backups. Older backups still need the password used when they were created.</source>
        <translation>নতুন Google Drive ব্যাকআপ এই পাসওয়ার্ডে হবে। পুরনো ব্যাকআপের জন্য যে পাসওয়ার্ডে সেগুলো তৈরি, সেটাই লাগবে।</translation>
    </message>
    <message>
        <source>Messaging Services</source>
        <translation>মেসেজিং পরিষেবা</translation>
    </message>
    <message>
        <source>Connecting to your wallet... (internet required once)</source>
        <translation>আপনার ওয়ালেটের সাথে যুক্ত হচ্ছে... (একবার ইন্টারনেট লাগবে)</translation>
    </message>
    <message>
        <source>Could not load your wallet balance.</source>
        <translation>আপনার ওয়ালেটের ব্যালান্স লোড করা গেল না।</translation>
    </message>
    <message>
        <source>Balance: @formatPaise</source>
        <translation>ব্যালান্স: @formatPaise</translation>
    </message>
    <message>
        <source>Could not refresh from the server. Showing details saved on @date.</source>
        <translation>সার্ভার থেকে রিফ্রেশ করা গেল না। @date তারিখে সেভ করা তথ্য দেখানো হচ্ছে।</translation>
    </message>
    <message>
        <source>@channel messages</source>
        <translation>@channel মেসেজ</translation>
    </message>
    <message>
        <source>Send invoice details and due alerts — @price per message</source>
        <translation>ইনভয়েসের তথ্য ও বকেয়া অ্যালার্ট পাঠান — প্রতি মেসেজ @price</translation>
    </message>
    <message>
        <source>Availability could not be checked — press Retry above</source>
        <translation>পাওয়া যাবে কি না দেখা গেল না — উপরে আবার চেষ্টা করুন চাপুন</translation>
    </message>
    <message>
        <source>Coming soon — this service is not available yet</source>
        <translation>শীঘ্রই আসছে — এই পরিষেবা এখনও পাওয়া যাচ্ছে না</translation>
    </message>
    <message>
        <source>Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. The service will stay on, but messages can only be sent when the wallet has enough balance.</source>
        <translation>আপনার ওয়ালেটের ব্যালান্স ₹0। মেসেজ পাঠাতে ওয়ালেটে অন্তত @minLabel যোগ করুন। পরিষেবা চালু থাকবে, তবে ওয়ালেটে যথেষ্ট ব্যালান্স থাকলে তবেই মেসেজ যাবে।</translation>
    </message>
    <message>
        <source>Add @minLabel</source>
        <translation>@minLabel যোগ করুন</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>আপনার ইন্টারনেট সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Open Wallet</source>
        <translation>ওয়ালেট খুলুন</translation>
    </message>
    <message>
        <source>Automatic daily due alerts</source>
        <translation>প্রতিদিন স্বয়ংক্রিয় বকেয়া অ্যালার্ট</translation>
    </message>
    <message>
        <source>While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.</source>
        <translation>অ্যাপ চালু থাকলে, বকেয়া থাকা গ্রাহকরা দিনে একটি WhatsApp রিমাইন্ডার পান। প্রতিটি মেসেজের খরচ ওয়ালেট থেকে কাটা হয়।</translation>
    </message>
    <message>
        <source>Send to CA</source>
        <translation>CA-কে পাঠান</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>পাঠানো হচ্ছে…</translation>
    </message>
    <message>
        <source>Sent to your CA</source>
        <translation>আপনার CA-কে পাঠানো হয়েছে</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>লিঙ্ক কপি করুন</translation>
    </message>
    <message>
        <source>CA&apos;s email address</source>
        <translation>CA-র ইমেল ঠিকানা</translation>
    </message>
    <message>
        <source>Enter your CA&apos;s email address.</source>
        <translation>আপনার CA-র ইমেল ঠিকানা লিখুন।</translation>
    </message>
    <message>
        <source>Could not build the invoice file.</source>
        <translation>ইনভয়েস ফাইল তৈরি করা গেল না।</translation>
    </message>
    <message>
        <source>Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.</source>
        <translation>Google Drive-এ সাইন ইন করতে হবে। একটি ব্রাউজার উইন্ডো খোলার কথা — সাইন ইন শেষ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Could not upload to Google Drive. Check your internet connection and try again.</source>
        <translation>Google Drive-এ আপলোড করা গেল না। ইন্টারনেট সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>@count invoice(s) · all available invoices</source>
        <translation>@count ইনভয়েস · সব উপলব্ধ ইনভয়েস</translation>
    </message>
    <message>
        <source>@count invoice(s) · @displayDateFormat – @displayDateFormat2</source>
        <translation>@count ইনভয়েস · @displayDateFormat – @displayDateFormat2</translation>
    </message>
    <message>
        <source>@invoiceCount invoice(s) were exported to &quot;@fileName&quot; in your Google Drive and shared with @caEmail. They have been emailed the link.</source>
        <translation>@invoiceCount ইনভয়েস আপনার Google Drive-এ &quot;@fileName&quot;-এ এক্সপোর্ট হয়ে @caEmail-এর সাথে শেয়ার হয়েছে। তাঁদের লিঙ্ক ইমেল করা হয়েছে।</translation>
    </message>
    <message>
        <source>The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.</source>
        <translation>পুরো ইনভয়েস সারাংশ ও GST আইটেমের বিবরণ আপনার নিজের Google Drive-এ একটি Excel ফাইলে এক্সপোর্ট হয় এবং শুধু আপনার CA-র সাথে ব্যক্তিগতভাবে শেয়ার হয় — অ্যাক্সেস শুধু তাঁরই, আর Google তাঁকে লিঙ্ক ইমেল করে।</translation>
    </message>
    <message>
        <source>Export your data, then permanently delete your account and the data on this device</source>
        <translation>আপনার ডেটা এক্সপোর্ট করুন, তারপর আপনার অ্যাকাউন্ট আর এই ডিভাইসের ডেটা চিরতরে মুছুন</translation>
    </message>
    <message>
        <source>@count customer(s) imported</source>
        <translation>@count জন গ্রাহক ইমপোর্ট হয়েছে</translation>
    </message>
</context>
</TS>
