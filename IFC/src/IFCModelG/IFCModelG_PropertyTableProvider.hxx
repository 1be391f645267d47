#ifndef _IFCModelG_PropertyTableProvider_HeaderFile
#define _IFCModelG_PropertyTableProvider_HeaderFile

#include <ModelData_PropertyTable.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace velto {

class ModelData_SceneGraphElement;

namespace internal {

class IFCModelG_StructuredModel;
class IFCSchema_IfcObject;
class IFCSchema_IfcPropertySetDefinition;

//! Converts the property sets and element quantities of an object into
//! table entries "Set.Property" when the table is first read; values of
//! measures are scaled by the file's units.
class VELTO_EXPORT IFCModelG_PropertyTableProvider : public ModelData_PropertyTable::Provider
{
public:
    typedef std::shared_ptr<std::vector<boost::intrusive_ptr<IFCSchema_IfcPropertySetDefinition>>> SetListType;

    IFCModelG_PropertyTableProvider (const SetListType& theSets, const std::shared_ptr<IFCModelG_StructuredModel>& theModel);
    ~IFCModelG_PropertyTableProvider() override;

    void Feed (ModelData_PropertyTable& theTable) const override;

    //! Gives the element a lazily filled table of the object's property
    //! sets; nothing when the object has none.
    static void AttachProperties (const std::shared_ptr<IFCModelG_StructuredModel>& theModel, const IFCSchema_IfcObject& theObject,
                                  const ModelData_SceneGraphElement& theElement);

private:
    SetListType                                mySets;
    std::shared_ptr<IFCModelG_StructuredModel> myModel;
};

} // namespace internal
} // namespace velto

#endif
