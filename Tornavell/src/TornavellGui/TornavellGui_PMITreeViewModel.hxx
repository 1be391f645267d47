#ifndef _TornavellGui_PMITreeViewModel_HeaderFile
#define _TornavellGui_PMITreeViewModel_HeaderFile

#include <Base_Macro.hxx>
#include <UZBase_TreeViewModel.hxx>

#include <QEvent>
#include <QHash>
#include <QPair>
#include <QVector>

#include <list>
#include <memory>

namespace velto {

class TornavellGui_Document;
class TornavellGui_PMIModelViewListView;
class TornavellGui_TreeViewModelObjectItem;
class TornavellGui_TreeViewPMIModelObjectItem;

//! The PMI tab's tree: a PMI root for every element of the document that
//! has PMI, of which it shows those of the elements selected in the
//! structure tree. Expanding a root reads its PMI in a task; selected PMI
//! items highlight the shapes they are attached to. QML also reads its
//! enumeration of item types through an uncreatable type.
class VELTO_EXPORT TornavellGui_PMITreeViewModel : public UZBase_TreeViewModel
{
    Q_OBJECT
    Q_PROPERTY (bool pmiDisplaying READ pmiDisplaying NOTIFY pmiDisplayingChanged)
    Q_PROPERTY (bool modelHasPMI READ modelHasPMI NOTIFY modelHasPMIChanged)
    Q_PROPERTY (bool currentSelectionHasPMI READ currentSelectionHasPMI NOTIFY currentSelectionHasPMIChanged)
    Q_PROPERTY (bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY (QObject* modelViews READ modelViewsObject CONSTANT)

public:
    enum ItemType
    {
        PMIModelObject   = 0,
        PMICategory      = 1,
        PMIGraphicalItem = 2,
        PMIUndefined     = 3
    };
    Q_ENUM (ItemType)

    enum Roles
    {
        ItemTypeRole = 265
    };

    typedef std::shared_ptr<TornavellGui_TreeViewPMIModelObjectItem> RootPtr;

    //! The end of a PMI reading; a null item when it failed.
    class VELTO_EXPORT PMIComputedEvent : public QEvent
    {
    public:
        static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 1);
        explicit PMIComputedEvent (TornavellGui_TreeViewPMIModelObjectItem* theItem) : QEvent (TheType), myItem (theItem) {}

        TornavellGui_TreeViewPMIModelObjectItem* myItem;
    };

    //! Without a document (QML's enumeration type) nothing is shown or read.
    explicit TornavellGui_PMITreeViewModel (TornavellGui_Document* theDocument = nullptr);
    ~TornavellGui_PMITreeViewModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant               data (const QModelIndex& theIndex, int theRole) const override;

    bool pmiDisplaying() const { return myIsDisplaying; }
    bool modelHasPMI() const { return !myRoots.isEmpty(); }
    bool currentSelectionHasPMI() const;
    bool enabled() const { return myIsEnabled; }
    void setEnabled (bool theIsEnabled);

    TornavellGui_Document*             Document() const { return myDocument; }
    TornavellGui_PMIModelViewListView* ModelViews() const { return myModelViews; }
    QObject*                           modelViewsObject() const;

    //! Registers the PMI roots of a new file; none is shown yet.
    void AddRootItems (const QVector<RootPtr>& theRoots);
    //! The PMI root of a structure item; null without one.
    TornavellGui_TreeViewPMIModelObjectItem* RootOf (TornavellGui_TreeViewModelObjectItem* theItem) const;
    //! Every PMI root, shown or not.
    std::list<TornavellGui_TreeViewPMIModelObjectItem*> Roots() const;

    //! Shows the PMI roots of the selected structure items and selects the
    //! PMI items.
    void setPMISelection (const std::list<UZBase_TreeViewModelItem*>& theItems,
                          const std::list<UZBase_TreeViewModelItem*>& thePMIItems);
    void deselectAll() override;

    //! An expanded PMI root is read if it is not yet.
    Q_INVOKABLE void setActive (bool theActive, QModelIndex theIndex);
    Q_INVOKABLE void setCurrentPMIItemActive();

    //! Queues the reading of the root's PMI.
    void FlushPMIProviders (TornavellGui_TreeViewPMIModelObjectItem* theRoot);
    //! A read root gets its categories and items in place of the placeholder.
    void Update (TornavellGui_TreeViewPMIModelObjectItem* theRoot);

    void onItemStateChanged (UZBase_TreeViewModelItem* theItem) override;
    void Clear() override;

Q_SIGNALS:
    void pmiDisplayingChanged();
    void modelHasPMIChanged();
    void currentSelectionHasPMIChanged();
    void enabledChanged();
    void stateChangedByModelView (velto::UZBase_TreeViewModelItem* theItem);

protected:
    void customEvent (QEvent* theEvent) override;

private:
    //! Selects or unselects in the view the shapes the graphical items below
    //! the PMI item are attached to.
    void SelectAttachedShapes (UZBase_TreeViewModelItem* theItem, bool theIsSelect) const;
    //! Takes a shown root out of the visible tree, keeping it.
    void HideRoot (TornavellGui_TreeViewPMIModelObjectItem* theRoot);
    void RecountDisplaying();

private:
    TornavellGui_Document*                                                         myDocument;
    TornavellGui_PMIModelViewListView*                                             myModelViews;
    QHash<TornavellGui_TreeViewModelObjectItem*, QPair<RootPtr, bool>>            myRoots;
    bool                                                                           myIsDisplaying;
    bool                                                                           myIsEnabled;
};

//! Builds the PMI roots of a structure subtree and their subtrees.
class VELTO_EXPORT TornavellGui_PMITreeViewModelHelper
{
public:
    //! A root for every element with a PMI table below the item, parents
    //! first.
    static QVector<TornavellGui_PMITreeViewModel::RootPtr> CreatePMIRoots (UZBase_TreeViewModelItem* theItem);
    //! A placeholder while the PMI is not read, else a category per kind
    //! (in order of first appearance) holding its items in table order.
    static void CreateLocalPMITree (TornavellGui_TreeViewPMIModelObjectItem* theRoot);
};

} // namespace velto

#endif
