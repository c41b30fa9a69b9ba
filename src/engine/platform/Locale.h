#pragma once

namespace corvenly {

/// Takes out of the environment every locale variable (`LANG`, `LANGUAGE`, `LC_...`) whose text is not UTF-8. The
/// libraries that draw the pictures and find the fonts read these as UTF-8 and end the process on anything else; the
/// game takes its language from the record, so all that they would choose is the system's own messages. Call at the
/// start of `main`, before any thread is started or any library has read them.
void DropUnreadableLocale();

}  // namespace corvenly
