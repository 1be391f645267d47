#ifndef _RhinoBase_Error_HeaderFile
#define _RhinoBase_Error_HeaderFile

#include <Base_Macro.hxx>

#include <stdexcept>
#include <string>

namespace velto {
namespace internal {

//! A 3dm file that cannot be read on: the text says where and why.
class VELTO_EXPORT RhinoBase_Error : public std::runtime_error
{
public:
    explicit RhinoBase_Error (const std::string& theWhat, bool theIsStructural = false)
        : std::runtime_error (theWhat), myIsStructural (theIsStructural)
    {}

    //! The chunks themselves do not fit (a length past the parent): the
    //! file cannot be read on, whatever object the failure is in.
    bool IsStructural() const { return myIsStructural; }

private:
    bool myIsStructural;
};

} // namespace internal
} // namespace velto

#endif
