#ifndef _ModelProjector_SectionEdge_HeaderFile
#define _ModelProjector_SectionEdge_HeaderFile

#include <ModelProjector_EdgeCurve.hxx>

namespace velto {
namespace internal {

//! A projected line along which two faces cut through each other.
class ModelProjector_SectionEdge : public ModelProjector_EdgeCurve
{
public:
    using ModelProjector_EdgeCurve::ModelProjector_EdgeCurve;

    ModelProjector_SectionEdge (const ModelProjector_SectionEdge& theOther) : ModelProjector_EdgeCurve (theOther) {}
};

} // namespace internal
} // namespace velto

#endif
