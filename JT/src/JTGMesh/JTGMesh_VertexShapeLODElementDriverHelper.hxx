#ifndef _JTGMesh_VertexShapeLODElementDriverHelper_HeaderFile
#define _JTGMesh_VertexShapeLODElementDriverHelper_HeaderFile

#include <JTE_PointAndPolylineSetShapeLODElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! The conversions of the vertex shape LOD data into X3D face, line and
//! point sets. Each makes its node first, so that a node comes back even
//! when nothing can be filled; lengths are scaled by the generator's
//! coefficient (left as they are within 1e-6 of 1).
class VELTO_EXPORT JTGMesh_VertexShapeLODElementDriverHelper
{
public:
    typedef JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type        TopoData;
    typedef JTE_VertexShapeLODElement::VertexBasedShapeCompressedRepData_type          VertexData;
    typedef JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV1_type    MeshData;

    static void PasteTriStripSet (TopoData& theData, opencascade::handle<Standard_Transient>& theResult, const Base_GeneratorV2* theGenerator);
    static void PasteTriStripSet (VertexData& theData, opencascade::handle<Standard_Transient>& theResult, const Base_GeneratorV2* theGenerator);
    static void PastePolylineSet (MeshData& theData, opencascade::handle<Standard_Transient>& theResult, const Base_GeneratorV2* theGenerator);
    static void PastePolylineSet (VertexData& theData, opencascade::handle<Standard_Transient>& theResult, const Base_GeneratorV2* theGenerator);
    static void PastePointSet (MeshData& theData, opencascade::handle<Standard_Transient>& theResult, const Base_GeneratorV2* theGenerator);
    static void PastePointSet (VertexData& theData, opencascade::handle<Standard_Transient>& theResult, const Base_GeneratorV2* theGenerator);

    //! HSV (hue in sextants 0 to 6, a hue outside taken as the last one) to
    //! RGB. Model colours hold values of 0 to 1 only: the conversion comes
    //! before a colour is made.
    static void ConvertHSVToRGB (float theH, float theS, float theV, float& theR, float& theG, float& theB);
};

} // namespace internal
} // namespace velto

#endif
