#ifndef _X3DBase_SFBool_HeaderFile
#define _X3DBase_SFBool_HeaderFile

namespace velto {
namespace internal {

//! The X3D SFBool field value.
typedef bool X3DBase_SFBool;

} // namespace internal
} // namespace velto

#endif
