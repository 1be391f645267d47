#ifndef _JTBRep_MCSCurves_HeaderFile
#define _JTBRep_MCSCurves_HeaderFile

#include <JTBRep_Entity.hxx>

namespace velto {
namespace internal {

//! Stands for the element's whole model-space curve array; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_MCSCurves : public JTBRep_Entity
{
public:
    DEFINE_STANDARD_RTTIEXT (JTBRep_MCSCurves, JTBRep_Entity)
};

} // namespace internal
} // namespace velto

#endif
