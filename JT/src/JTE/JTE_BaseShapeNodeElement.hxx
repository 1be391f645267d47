#ifndef _JTE_BaseShapeNodeElement_HeaderFile
#define _JTE_BaseShapeNodeElement_HeaderFile

#include <JTBase_Buffers.hxx>
#include <JTE_BaseNodeElement.hxx>

namespace velto {
namespace internal {

class JTBase_DataSegment;
class JTDS_LSG;

//! A leaf of the graph standing for geometry: its summary, and through a late-loaded property the shape LOD segment that holds it.
class VELTO_EXPORT JTE_BaseShapeNodeElement : public JTE_BaseNodeElement
{
public:
    JTE_BaseShapeNodeElement() {}
    explicit JTE_BaseShapeNodeElement (int theObjectId) : JTE_BaseNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 2; }

    //! The first late-loaded shape LOD segment (types 6 to 16) the node's
    //! properties name.
    bool FindLOD (const JTDS_LSG& theLSG, const JTBase_DataSegment*& theSegment) const;

    DEFINE_STANDARD_RTTIEXT (JTE_BaseShapeNodeElement, JTE_BaseNodeElement)

public:
    BBoxF32 TransformedBox;
    BBoxF32 UntransformedBox;
    float   Area                 = 0.f;
    int     VertexCountRange[2]  = {0, 0};
    int     NodeCountRange[2]    = {0, 0};
    int     PolygonCountRange[2] = {0, 0};
    int     Size                 = 0;
    float   CompressionLevel     = 0.f;
};

} // namespace internal
} // namespace velto

#endif
