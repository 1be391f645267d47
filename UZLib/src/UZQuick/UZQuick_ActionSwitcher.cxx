/*
 * Keeps at most one action of a group on when the user toggles them. QML fills the list through
 * the static callbacks, which forward to Append() and Clear(), and these connect and disconnect
 * toggled(). When an action reports that it went on, onToggled() clears the whole group and then
 * selects the sender again.
 */
#include <UZQuick_ActionSwitcher.hxx>

namespace velto {
namespace internal {

UZQuick_ActionSwitcher::UZQuick_ActionSwitcher (QObject* theParent) : QObject (theParent) {}

UZQuick_ActionSwitcher::~UZQuick_ActionSwitcher() = default;

QQmlListProperty<UZQuick_Action> UZQuick_ActionSwitcher::actions()
{
    return QQmlListProperty<UZQuick_Action> (this, this, &UZQuick_ActionSwitcher::AppendAction, &UZQuick_ActionSwitcher::CountActions,
                                             &UZQuick_ActionSwitcher::ActionAt, &UZQuick_ActionSwitcher::ClearActions);
}

void UZQuick_ActionSwitcher::Append (UZQuick_Action* theAction)
{
    if (!theAction) {
        return;
    }
    myActions.append (theAction);
    connect (theAction, &UZQuick_Action::toggled, this, &UZQuick_ActionSwitcher::onToggled);
}

void UZQuick_ActionSwitcher::Clear()
{
    for (UZQuick_Action* anAction : myActions) {
        if (anAction) {
            // Without this an action taken out of the group would still switch off the ones added
            // later.
            disconnect (anAction, &UZQuick_Action::toggled, this, &UZQuick_ActionSwitcher::onToggled);
        }
    }
    myActions.clear();
}

void UZQuick_ActionSwitcher::onToggled (bool theChecked)
{
    // Switching an action off needs no reaction, so a group may have none selected.
    if (!theChecked) {
        return;
    }
    // sender() is null when the slot is called directly and not through a signal; the group is
    // then left alone.
    UZQuick_Action* aSender = qobject_cast<UZQuick_Action*> (sender());
    if (!aSender) {
        return;
    }
    for (UZQuick_Action* anAction : myActions) {
        anAction->setSelected (false);
    }
    // The loop has cleared the sender too. With A on and B toggled, both go off and B comes back
    // on; setSelected() emits no toggled(), so this slot is not entered again.
    aSender->setSelected (true);
}

void UZQuick_ActionSwitcher::AppendAction (QQmlListProperty<UZQuick_Action>* theList, UZQuick_Action* theAction)
{
    static_cast<UZQuick_ActionSwitcher*> (theList->data)->Append (theAction);
}

int UZQuick_ActionSwitcher::CountActions (QQmlListProperty<UZQuick_Action>* theList)
{
    return static_cast<UZQuick_ActionSwitcher*> (theList->data)->Count();
}

UZQuick_Action* UZQuick_ActionSwitcher::ActionAt (QQmlListProperty<UZQuick_Action>* theList, int theIndex)
{
    return static_cast<UZQuick_ActionSwitcher*> (theList->data)->At (theIndex);
}

void UZQuick_ActionSwitcher::ClearActions (QQmlListProperty<UZQuick_Action>* theList)
{
    static_cast<UZQuick_ActionSwitcher*> (theList->data)->Clear();
}

} // namespace internal
} // namespace velto
