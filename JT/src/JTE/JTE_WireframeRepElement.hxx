#ifndef _JTE_WireframeRepElement_HeaderFile
#define _JTE_WireframeRepElement_HeaderFile

#include <JTBase_Element.hxx>
#include <JTCodec_CompressedCurveData.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

class JTBRep_Model;

//! A part's wire geometry: edges over model-space curves. Read only; the
//! B-rep entity model is built from it as soon as it is read.
class VELTO_EXPORT JTE_WireframeRepElement : public JTBase_Element
{
public:
    struct VELTO_EXPORT MCSCurvesGeometricData_type
    {
        //! The curve data of dimension 3.
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) { Curves.Parse (theBuffer, theParser, 3); }

        JTCodec_CompressedCurveData Curves;
    };

public:
    JTE_WireframeRepElement() {}
    explicit JTE_WireframeRepElement (int theObjectId) : JTBase_Element (theObjectId) {}
    ~JTE_WireframeRepElement() override;

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int                       BaseType() const override { return 9; }

    DEFINE_STANDARD_RTTIEXT (JTE_WireframeRepElement, JTBase_Element)

public:
    int32_t                       NumberOfEdges     = 0;
    int32_t                       NumberOfMCSCurves = 0;
    std::vector<int32_t>          EdgeArray1;
    std::vector<int32_t>          EdgeArray2;
    MCSCurvesGeometricData_type   MCSCurves;
    std::shared_ptr<JTBRep_Model> Model;
};

} // namespace internal
} // namespace velto

#endif
