/*
 * Separates removal from deletion for PMI rows: the overrides detach children and announce them by
 * signal, while the destructor deletes those still attached.
 */
#include <TornavellGui_TreeViewPMIItem.hxx>

namespace velto {

TornavellGui_TreeViewPMIItem::TornavellGui_TreeViewPMIItem() = default;

TornavellGui_TreeViewPMIItem::~TornavellGui_TreeViewPMIItem()
{
    // The base version is named because the override in this class would only detach the children
    // and leave them alive.
    UZBase_TreeViewModelItem::RemoveChildren();
}

int TornavellGui_TreeViewPMIItem::GetTypeId()
{
    return 888999;
}

int TornavellGui_TreeViewPMIItem::TypeId() const
{
    return GetTypeId();
}

void TornavellGui_TreeViewPMIItem::RemoveChild (UZBase_TreeViewModelItem* theChild)
{
    DetachChild (theChild);
    Q_EMIT childToBeRemoved (theChild);
}

void TornavellGui_TreeViewPMIItem::RemoveChildren()
{
    for (UZBase_TreeViewModelItem* aChild : Children()) {
        // Detaching waits until the loop is over, so the children stay listed while they are
        // announced.
        Q_EMIT childToBeRemoved (aChild);
    }
    DetachChildren();
}

QString TornavellGui_TreeViewPMIItem::Label() const
{
    return QObject::tr ("n/a");
}

QString TornavellGui_TreeViewPMIItem::IconPath() const
{
    return QStringLiteral ("image://imageprovider/icon-pmi-undefined");
}

} // namespace velto
