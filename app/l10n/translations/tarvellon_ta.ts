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
</context>
</TS>
