#ifndef _TornavellGui_DesktopTreeViewModel_HeaderFile
#define _TornavellGui_DesktopTreeViewModel_HeaderFile

#include <Base_Macro.hxx>
#include <UZBase_TreeViewModel.hxx>

#include <memory>

namespace velto {

class TornavellGui_DesktopTreeViewBodyFilter;

//! The structure panel's tree: the generic tree model with sub-shape and PMI
//! roles, a body filter, and, with delayed parsing of external files, the
//! children of an element loaded on its first selection.
class VELTO_EXPORT TornavellGui_DesktopTreeViewModel : public UZBase_TreeViewModel
{
public:
    enum DesktopRoles
    {
        IsSubshapeRole = 265,
        HasPMIRole     = 266
    };

    explicit TornavellGui_DesktopTreeViewModel (QObject* theParent = nullptr);
    ~TornavellGui_DesktopTreeViewModel() override;

    QVariant               data (const QModelIndex& theIndex, int theRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::shared_ptr<TornavellGui_DesktopTreeViewBodyFilter>& BodyFilter() const { return myBodyFilter; }

    //! Flushes a deferred element and builds its children once.
    void onSelected (UZBase_TreeViewModelItem* theItem);

private:
    std::shared_ptr<TornavellGui_DesktopTreeViewBodyFilter> myBodyFilter;
};

} // namespace velto

#endif
