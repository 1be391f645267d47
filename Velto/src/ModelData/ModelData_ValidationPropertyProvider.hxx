#ifndef _ModelData_ValidationPropertyProvider_HeaderFile
#define _ModelData_ValidationPropertyProvider_HeaderFile

#include <ModelData_RefPropertyProvider.hxx>

namespace velto {

//! Adds the element's surface area, volume and centroid, those the mask
//! chooses and that can be computed.
class VELTO_EXPORT ModelData_ValidationPropertyProvider : public ModelData_RefPropertyProvider
{
public:
    enum {
        SurfaceArea = 1,
        Volume      = 2,
        Centroid    = 4,
        All         = 7
    };

    explicit ModelData_ValidationPropertyProvider (int theMask) : myMask (theMask) {}
    ModelData_ValidationPropertyProvider (const ModelData_SceneGraphElement& theElement, int theMask)
        : ModelData_RefPropertyProvider (theElement), myMask (theMask) {}

    int Mask() const { return myMask; }

    void Feed (ModelData_PropertyTable& theTable) const override;

private:
    int myMask;
};

} // namespace velto

#endif
