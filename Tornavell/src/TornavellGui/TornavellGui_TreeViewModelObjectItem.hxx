#ifndef _TornavellGui_TreeViewModelObjectItem_HeaderFile
#define _TornavellGui_TreeViewModelObjectItem_HeaderFile

#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>

#include <ModelData_SceneGraphElement.hxx>

#include <TopLoc_Location.hxx>

namespace velto {

//! A structure-tree item standing for a scene-graph element (an assembly,
//! a part, or an instance of one).
class VELTO_EXPORT TornavellGui_TreeViewModelObjectItem : public TornavellGui_TreeViewPropertyProvidedItem
{
    Q_OBJECT

public:
    explicit TornavellGui_TreeViewModelObjectItem (const ModelData_SceneGraphElement& theElement,
                                                   QObject*                           theParent = nullptr);
    ~TornavellGui_TreeViewModelObjectItem() override;

    //! 888888
    static int GetTypeId();
    int        TypeId() const override;

    const ModelData_SceneGraphElement& Element() const { return myElement; }
    //! The referenced element of an instance, else the element itself: the
    //! same for every item of one part or assembly definition.
    ModelData_SceneGraphElement GetReferenceOrSGE() const;

    //! The element's name; for a nameless instance its reference's.
    QString Label() const override;
    //! Renames the item's own element: an instance, not what it references.
    void    SetLabel (const QString& theText) override;
    QString TypeName() const override { return myTypeName; }
    void    SetTypeName (const QString& theName) { myTypeName = theName; }

    ModelData_PropertyTable CustomProperties() const override;
    void                    FlushCustomPropertiesProviders() const override;
    ModelData_Appearance    Appearance() override;
    bool                    SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy) override;
    void                    ClearAppearance() override;

    bool HasPMITable() const;
    //! The placement of the item's own element in model coordinates.
    TopLoc_Location GetCombinedTrsf() const;

private:
    ModelData_SceneGraphElement myElement;
    QString                     myTypeName;
};

} // namespace velto

#endif
