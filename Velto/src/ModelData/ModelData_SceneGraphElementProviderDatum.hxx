/*
 * Lets an element's provider be stored as an attribute like its other datums. The value is a
 * shared pointer, so a provider can serve several elements and outlives the removal of its datum
 * while a feed still holds it.
 */
#ifndef _ModelData_SceneGraphElementProviderDatum_HeaderFile
#define _ModelData_SceneGraphElementProviderDatum_HeaderFile

#include <ModelData_Datum.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The lazy provider of a scene-graph element.
class VELTO_EXPORT ModelData_SceneGraphElementProviderDatum
    : public ModelData_ValueDatum<std::shared_ptr<ModelData_SceneGraphElementImpl::Provider> >
{
public:
    typedef std::shared_ptr<ModelData_SceneGraphElementImpl::Provider> ProviderPtr;

    ModelData_SceneGraphElementProviderDatum() {}
    explicit ModelData_SceneGraphElementProviderDatum (const ProviderPtr& theValue)
        : ModelData_ValueDatum<ProviderPtr> (theValue) {}

    // Static, so the type can be identified without an object; TypeGuid() gives the same answer
    // for a datum at hand.
    static const Standard_GUID& GetTypeGuid();
    const Standard_GUID& TypeGuid() const override;
};

} // namespace internal
} // namespace velto

#endif
