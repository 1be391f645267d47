#ifndef _ModelPrs_PMIHelper_HeaderFile
#define _ModelPrs_PMIHelper_HeaderFile

#include <ModelPrs_AISLabel.hxx>

class gp_Trsf;

namespace velto {

class ModelData_PMIGraphicalElement;

namespace internal {

//! Turns PMI graphical elements into label objects.
class VELTO_EXPORT ModelPrs_PMIHelper
{
public:
    //! One label of the element's texts, outlines and triangles, the outlines
    //! placed by theTrsf and the texts carrying it; null when the element
    //! has nothing to show.
    static Handle(ModelPrs_AISLabel) CreateAIS (const ModelData_PMIGraphicalElement& theElement,
                                                const gp_Trsf& theTrsf);
};

} // namespace internal
} // namespace velto

#endif
