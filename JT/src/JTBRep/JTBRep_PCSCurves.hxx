#ifndef _JTBRep_PCSCurves_HeaderFile
#define _JTBRep_PCSCurves_HeaderFile

#include <JTBRep_Entity.hxx>

namespace velto {
namespace internal {

//! Stands for the element's whole parameter-space curve array; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_PCSCurves : public JTBRep_Entity
{
public:
    DEFINE_STANDARD_RTTIEXT (JTBRep_PCSCurves, JTBRep_Entity)
};

} // namespace internal
} // namespace velto

#endif
