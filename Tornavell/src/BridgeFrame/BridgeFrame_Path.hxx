#ifndef _BridgeFrame_Path_HeaderFile
#define _BridgeFrame_Path_HeaderFile

#include <Base_UTF16String.hxx>

#include <QString>

namespace velto {

//! A Qt path as the kit's readers and writers take it, code unit by code unit.
inline Base_UTF16String BridgeFrame_Path (const QString& thePath)
{
    return Base_UTF16String (reinterpret_cast<const unsigned short*> (thePath.utf16()));
}

} // namespace velto

#endif
