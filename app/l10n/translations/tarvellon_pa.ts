<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa_IN" sourcelanguage="en_IN">
<context>
    <name>AppTranslations</name>
</context>
</TS>
