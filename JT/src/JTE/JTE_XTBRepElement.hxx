#ifndef _JTE_XTBRepElement_HeaderFile
#define _JTE_XTBRepElement_HeaderFile

#include <JTBase_Element.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

class ParaBase_Model;

//! Exact geometry as an XT (Parasolid) transmit stream, parsed into an XT
//! model when the element is read. A JT 10 element may instead refer to
//! bodies of another element's model by their identifiers.
class VELTO_EXPORT JTE_XTBRepElement : public JTBase_Element
{
public:
    typedef std::vector<int32_t> IdList;

    JTE_XTBRepElement() {}
    explicit JTE_XTBRepElement (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 9; }

    DEFINE_STANDARD_RTTIEXT (JTE_XTBRepElement, JTBase_Element)

public:
    int32_t ParasolidMajorVersion = 0;
    int32_t ParasolidMinorVersion = 0;
    int32_t ParasolidBuildNumber  = 0;

    //! JT 10 reference form: bodies of another element's model.
    std::unique_ptr<IdList> BodyIds;
    //! JT 10: read after the XT data when the model has a face or an edge.
    std::unique_ptr<IdList> FaceIds;
    std::unique_ptr<IdList> EdgeIds;

    //! The parsed XT data; shared with the converters that read it.
    std::shared_ptr<ParaBase_Model> XTModel;
};

} // namespace internal
} // namespace velto

#endif
