/*
 * Declares an attribute that holds a flag byte and a point size, and that visitors reach by its
 * concrete type through Accept.
 */
#ifndef _JTE_PointStyleAttributeElement_HeaderFile
#define _JTE_PointStyleAttributeElement_HeaderFile

#include <JTE_BaseAttributeData.hxx>

namespace velto {
namespace internal {

//! A point style: flags and the point size.
class VELTO_EXPORT JTE_PointStyleAttributeElement : public JTE_BaseAttributeData
{
public:
    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    // Leaves PointSize at its member default of 0, unlike the constructor with an object id, whose
    // initializer replaces that default with 1.
    JTE_PointStyleAttributeElement() {}
    //! Size 1.
    explicit JTE_PointStyleAttributeElement (int theObjectId) : JTE_BaseAttributeData (theObjectId), PointSize (1.f) {}

    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_PointStyleAttributeElement, JTE_BaseAttributeData)

public:
    unsigned char DataFlags = 0;
    float         PointSize = 0.f;
};

} // namespace internal
} // namespace velto

#endif
