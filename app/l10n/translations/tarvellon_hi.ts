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
</context>
</TS>
