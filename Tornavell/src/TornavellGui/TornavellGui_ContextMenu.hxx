#ifndef _TornavellGui_ContextMenu_HeaderFile
#define _TornavellGui_ContextMenu_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Box.hxx>

#include <QObject>
#include <QPointF>

#include <UZQuickOcc_SelectionType.hxx>

namespace velto {

class TornavellGui_Document;
class UZBase_TreeViewModelItem;

//! The model of the pop-up menu of the 3D view and the structure tree: the
//! entries available for the selection, where to show the menu, and what
//! the entries do (hide, show only, show all, clear selection, focus,
//! ghosts, manipulate).
class VELTO_EXPORT TornavellGui_ContextMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY (bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY (bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY (bool rootChecked READ rootChecked NOTIFY rootCheckedChanged)
    Q_PROPERTY (bool hasTreeViewItems READ hasTreeViewItems NOTIFY hasTreeViewItemsChanged)
    Q_PROPERTY (bool selectedItemsChecked READ selectedItemsChecked NOTIFY selectionChanged)
    Q_PROPERTY (bool selectedItemsUnchecked READ selectedItemsUnchecked NOTIFY selectionChanged)
    Q_PROPERTY (bool selectedItemsIsNotSubshapes READ selectedItemsIsNotSubshapes NOTIFY selectionChanged)
    Q_PROPERTY (bool ghostHidden READ ghostHidden WRITE setGhostHidden NOTIFY ghostHiddenChanged)
    Q_PROPERTY (bool manipulatorEnabled READ manipulatorEnabled WRITE setManipulatorEnabled NOTIFY manipulatorEnabledChanged)
    Q_PROPERTY (bool selectedItemsCount READ selectedItemsCount NOTIFY selectedItemsCountChanged)

public:
    explicit TornavellGui_ContextMenu (TornavellGui_Document* theDocument);
    ~TornavellGui_ContextMenu() override;

    bool enabled() const { return myIsEnabled; }
    bool hasSelection() const;
    bool rootChecked() const;
    bool hasTreeViewItems() const;
    bool selectedItemsChecked() const;
    bool selectedItemsUnchecked() const;
    bool selectedItemsIsNotSubshapes() const;
    bool ghostHidden() const;
    bool manipulatorEnabled() const { return myIsManipulatorEnabled; }
    //! More than one item is selected.
    bool selectedItemsCount() const;

    void setEnabled (bool theIsEnabled);
    void setManipulatorEnabled (bool theIsEnabled);
    void setGhostHidden (bool theIsHidden);

    //! The union box of the checked items.
    void                 ComputeBndBox();
    const ModelData_Box& BndBox() const { return myBox; }

    Q_INVOKABLE void showAll();
    Q_INVOKABLE void showSelected();
    Q_INVOKABLE void hideSelected();
    Q_INVOKABLE void flyToVisible();
    Q_INVOKABLE void flyToSelected();
    Q_INVOKABLE void isolateSelected();
    Q_INVOKABLE void clearSelection();

public Q_SLOTS:
    //! A right click in the view or the tree.
    void onContextMenuRequired (int theX, int theY);
    //! The view's selection after a pick.
    void onSelectionChanged (const velto::SelectionType& theSelection);

Q_SIGNALS:
    void ghostHiddenChanged();
    void enabledChanged();
    void selectionChanged();
    void rootCheckedChanged();
    void hasTreeViewItemsChanged();
    void stateChangedByUI (velto::UZBase_TreeViewModelItem* theItem);
    void showContextMenu (int theX, int theY, int theOnTreeView);
    void showContextMenu (int theX, int theY);
    void tap (QPointF thePoint, Qt::KeyboardModifiers theModifiers);
    void manipulatorEnabledChanged (bool theEnable);
    void selectedItemsCountChanged();

private:
    //! Every selected item is in that state (true without a selection).
    bool AreAllSelected (int theState) const;

private:
    int                    myX;
    int                    myY;
    bool                   myIsEnabled;
    bool                   myIsPickPending;
    ModelData_Box          myBox;
    TornavellGui_Document* myDocument;
    bool                   myIsManipulatorEnabled;
};

} // namespace velto

#endif
