#include <TornavellGui_PMITreeViewModel.hxx>

namespace velto {

TornavellGui_PMITreeViewModel::TornavellGui_PMITreeViewModel (QObject* theParent)
    : QObject (theParent)
{}

TornavellGui_PMITreeViewModel::~TornavellGui_PMITreeViewModel() = default;

} // namespace velto
