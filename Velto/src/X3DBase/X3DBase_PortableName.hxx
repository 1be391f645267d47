#ifndef _X3DBase_PortableName_HeaderFile
#define _X3DBase_PortableName_HeaderFile

#include <Base_Macro.hxx>

#include <string>

namespace velto {
namespace internal {

//! The DEF name the VRML and X3D writers give a node. Their grammars allow
//! far more in a name, but readers people use (Coin3D refuses
//! "Exported_from_Blender-2_76_(sub_0)" and with it the whole file; an X3D
//! DEF is an XML ID, which has no spaces nor parentheses) read letters,
//! digits and underscores: every other character (each character of several
//! UTF-8 bytes once) becomes an underscore, and a name does not start with
//! a digit nor is a word of the VRML language.
class VELTO_EXPORT X3DBase_PortableName
{
public:
    static std::string Of (const std::string& theName);
};

} // namespace internal
} // namespace velto

#endif
