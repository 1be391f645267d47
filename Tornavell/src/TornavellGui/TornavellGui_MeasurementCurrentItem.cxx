#include <TornavellGui_MeasurementCurrentItem.hxx>

namespace velto {

TornavellGui_MeasurementCurrentItem::TornavellGui_MeasurementCurrentItem (QObject* theParent)
    : QObject (theParent)
{}

TornavellGui_MeasurementCurrentItem::~TornavellGui_MeasurementCurrentItem() = default;

} // namespace velto
