#pragma once

// With TZ unset, glibc checks /etc/localtime on every local-time conversion (a stat per call: a
// quarter of a million for a 100,000-document load). Naming the same zone file once makes it read the
// zone a single time. The zone then stays as it was when the program started.
void pinLocalTimeZone();
