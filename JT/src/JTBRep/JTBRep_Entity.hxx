#ifndef _JTBRep_Entity_HeaderFile
#define _JTBRep_Entity_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Stands for any entity of a JT B-rep model; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_Entity : public Standard_Transient
{
public:
    DEFINE_STANDARD_RTTIEXT (JTBRep_Entity, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
