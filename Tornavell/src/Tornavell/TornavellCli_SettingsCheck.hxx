#ifndef _TornavellCli_SettingsCheck_HeaderFile
#define _TornavellCli_SettingsCheck_HeaderFile

#include <Base_Macro.hxx>

#include <QString>

#include <ostream>

namespace velto {

//! Looks over a settings file named by "-s" before it is read: QSettings
//! takes any file and passes over what it cannot use without a word, so a
//! wrong file or a misspelt value would leave the run with settings the
//! user did not ask for. Each finding is a WARNING line naming the file and
//! the line: a line that is no setting (neither "key=value", a "[group]",
//! a comment nor blank), a key outside the groups of the application and of
//! the installed plug-in objects, and a value of a known key that does not
//! convert to the key's type (a number, a flag).
class VELTO_EXPORT TornavellCli_SettingsCheck
{
public:
    //! How many findings of one file are told; the rest are counted.
    static constexpr int THE_TOLD = 20;

    //! Writes the findings for the file at thePath, named theName in them,
    //! to theStream; nothing for a file without any. Returns their count.
    static int Check (const QString& thePath, const QString& theName, std::ostream& theStream);
};

} // namespace velto

#endif
