/*
 * Points an unset TZ at the system zone file; an existing value wins.
 */
#include "process_time_zone.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

void pinLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", QByteArray(":/etc/localtime"));
    tzset();
}
