/*
 * Declares a group of actions that QML fills through a list property and that listens to the
 * toggled() signal of its members.
 */
#ifndef _UZQuick_ActionSwitcher_HeaderFile
#define _UZQuick_ActionSwitcher_HeaderFile

#include <UZQuick_Action.hxx>

#include <QList>
#include <QQmlListProperty>

namespace velto {
namespace internal {

//! Groups selectable actions: switching one on switches the others off.
//! It does not own its actions.
class UZQUICK_EXPORT UZQuick_ActionSwitcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY (QQmlListProperty<velto::internal::UZQuick_Action> actions READ actions)

public:
    explicit UZQuick_ActionSwitcher (QObject* theParent = nullptr);
    ~UZQuick_ActionSwitcher() override;

    QQmlListProperty<UZQuick_Action> actions();

    void            Append (UZQuick_Action* theAction);
    int             Count() const { return myActions.size(); }
    // value() gives null for an index outside the list, where at() would require a valid one.
    UZQuick_Action* At (int theIndex) const { return myActions.value (theIndex); }
    void            Clear();

protected Q_SLOTS:
    void onToggled (bool theChecked);

private:
    // Static because QQmlListProperty takes plain function pointers; each callback finds its
    // switcher in the data field of the list.
    static void            AppendAction (QQmlListProperty<UZQuick_Action>* theList, UZQuick_Action* theAction);
    static int             CountActions (QQmlListProperty<UZQuick_Action>* theList);
    static UZQuick_Action* ActionAt (QQmlListProperty<UZQuick_Action>* theList, int theIndex);
    static void            ClearActions (QQmlListProperty<UZQuick_Action>* theList);

private:
    // Plain pointers: an action must stay alive until Clear() is called or the switcher is gone.
    QList<UZQuick_Action*> myActions;
};

} // namespace internal
} // namespace velto

#endif
