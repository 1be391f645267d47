#ifndef _TornavellGui_TreeViewPolyItem_HeaderFile
#define _TornavellGui_TreeViewPolyItem_HeaderFile

#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyVertexSet.hxx>

namespace velto {

//! A triangle, line or point set of a part's polygonal representation.
//! Sets are many and nameless, so they take no part in the text search.
class VELTO_EXPORT TornavellGui_TreeViewPolyItem : public TornavellGui_TreeViewShapeItem
{
    Q_OBJECT

public:
    TornavellGui_TreeViewPolyItem (const ModelData_PolyVertexSet&      theSet,
                                   const ModelData_PolyRepresentation& theRep,
                                   const RepMode&                      theRepMode);
    ~TornavellGui_TreeViewPolyItem() override;

    const ModelData_PolyVertexSet&      VertexSet() const { return mySet; }
    const ModelData_PolyRepresentation& Representation() const { return myRep; }

    QString Label() const override;
    //! The kind of the set, as its row names it: the Properties panel's Type.
    QString TypeName() const override;
    QString IconPath() const override;

    ModelData_Appearance Appearance() override;
    bool                 SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy) override;
    void                 ClearAppearance() override;

    using TornavellGui_TreeViewShapeItem::UpdateBndBox;
    void UpdateBndBox (const ModelData_Transformation& theTrsf) override;

protected:
    //! Triangle sets give their area and triangle count; lines and points
    //! have no such values.
    void ComputeInto (TornavellLib_Helper::ValidationProperties& theProperties) const override;

private:
    ModelData_PolyVertexSet      mySet;
    ModelData_PolyRepresentation myRep;
};

} // namespace velto

#endif
