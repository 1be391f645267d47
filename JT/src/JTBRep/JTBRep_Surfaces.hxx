#ifndef _JTBRep_Surfaces_HeaderFile
#define _JTBRep_Surfaces_HeaderFile

#include <JTBRep_Entity.hxx>

namespace velto {
namespace internal {

//! Stands for the element's whole surface array; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_Surfaces : public JTBRep_Entity
{
public:
    DEFINE_STANDARD_RTTIEXT (JTBRep_Surfaces, JTBRep_Entity)
};

} // namespace internal
} // namespace velto

#endif
