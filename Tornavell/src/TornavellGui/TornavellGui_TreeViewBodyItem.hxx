#ifndef _TornavellGui_TreeViewBodyItem_HeaderFile
#define _TornavellGui_TreeViewBodyItem_HeaderFile

#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>

namespace velto {

//! A body of a part's B-rep representation. Its name, appearance and
//! properties live in the representation, so edits reach the model.
class VELTO_EXPORT TornavellGui_TreeViewBodyItem : public TornavellGui_TreeViewShapeItem
{
    Q_OBJECT

public:
    TornavellGui_TreeViewBodyItem (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep);
    ~TornavellGui_TreeViewBodyItem() override;

    const ModelData_Body&               Body() const { return myBody; }
    const ModelData_BRepRepresentation& Representation() const { return myRep; }

    QString Label() const override;
    void    SetLabel (const QString& theText) override;
    //! As SetLabel; true when the representation now holds exactly the text.
    bool    Rename (const QString& theText);
    QString IconPath() const override;
    QString TypeName() const override;

    ModelData_PropertyTable CustomProperties() const override;
    void                    FlushCustomPropertiesProviders() const override;
    ModelData_Appearance    Appearance() override;
    bool                    SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy) override;
    void                    ClearAppearance() override;
    void                    ClearChildrenAppearance() override;
    //! The looks its faces are drawn in (edges and points for a body without
    //! faces): a face's own, else the nearest one above it, else the body's
    //! over the part's.
    void ShownAppearances (const ModelData_Appearance& theInherited, std::vector<ModelData_Appearance>& theLooks) override;

    using TornavellGui_TreeViewShapeItem::UpdateBndBox;
    void UpdateBndBox (const ModelData_Transformation& theTrsf) override;

protected:
    void ComputeInto (TornavellLib_Helper::ValidationProperties& theProperties) const override;
    bool RecountTriangles (TornavellLib_Helper::ValidationProperties& theProperties) const override;

private:
    ModelData_BRepRepresentation myRep;
    ModelData_Body               myBody;
};

} // namespace velto

#endif
