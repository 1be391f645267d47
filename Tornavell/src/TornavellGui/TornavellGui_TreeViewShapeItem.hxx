#ifndef _TornavellGui_TreeViewShapeItem_HeaderFile
#define _TornavellGui_TreeViewShapeItem_HeaderFile

#include <Base_Macro.hxx>
#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>

namespace velto {

class TornavellGui_TreeViewPartItem;

//! A structure-tree item standing for a body or a polygonal set of a part.
class VELTO_EXPORT TornavellGui_TreeViewShapeItem : public TornavellGui_TreeViewPropertyProvidedItem
{
    Q_OBJECT

public:
    explicit TornavellGui_TreeViewShapeItem (QObject* theParent = nullptr);
    ~TornavellGui_TreeViewShapeItem() override;

    //! 888833
    static int GetTypeId();
    int        TypeId() const override;

    //! The first part item up the parent chain; null without one.
    TornavellGui_TreeViewPartItem* PartParent() const;

    //! Unknown and not complete until the body's values are computed.
    PropertiesResult GetProperties (const RepMode& theRepMode) override;
};

} // namespace velto

#endif
