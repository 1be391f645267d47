#ifndef _JTE_MaterialAttributeElement_HeaderFile
#define _JTE_MaterialAttributeElement_HeaderFile

#include <JTE_BaseAttributeData.hxx>
#include <ModelData_Material.hxx>

namespace velto {
namespace internal {

//! A material: four colours, shininess, reflectivity.
class VELTO_EXPORT JTE_MaterialAttributeElement : public JTE_BaseAttributeData
{
public:
    JTE_MaterialAttributeElement() {}
    explicit JTE_MaterialAttributeElement (int theObjectId) : JTE_BaseAttributeData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    //! The material values: the model's material (ambient 0.2, shininess 15
    //! by default), the reflectivity and the bump map normal scale.
    struct VELTO_EXPORT Data_type
    {
        Data_type();

        ModelData_Material Material;
        float              Reflectivity       = 0.f;
        float              BumpMapNormalScale = 0.f;
    };

    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_MaterialAttributeElement, JTE_BaseAttributeData)

public:
    unsigned short DataFlags       = 0x3980;
    Data_type      Data;
    //! The I16 version of a JT 9 material (2 carries the reflectivity).
    short          MaterialVersion = 0;
};

} // namespace internal
} // namespace velto

#endif
