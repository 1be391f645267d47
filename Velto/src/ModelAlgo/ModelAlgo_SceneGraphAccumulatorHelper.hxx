#ifndef _ModelAlgo_SceneGraphAccumulatorHelper_HeaderFile
#define _ModelAlgo_SceneGraphAccumulatorHelper_HeaderFile

#include <ModelData_RepresentationFilter.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelAlgo_SceneGraphAccumulatorHelper
{
public:
    //! Accepts every representation when forced; otherwise only those whose
    //! providers have all run (so nothing is loaded by the visit).
    class VELTO_EXPORT ForcedFlushFilter : public ModelData_RepresentationFilter
    {
    public:
        explicit ForcedFlushFilter (bool theForced) : myIsForced (theForced) {}

        bool operator() (const ModelData_BRepRepresentation& theRep) const override;
        bool operator() (const ModelData_PolyRepresentation& theRep) const override;

    private:
        bool myIsForced;
    };
};

} // namespace internal
} // namespace velto

#endif
