#include <TornavellGui_VisualizationSettingsItem.hxx>

#include <TornavellLib_Settings.hxx>

#include <QVariant>

#include <cmath>

namespace velto {

namespace {

const int THE_TornavellGui_VisualizationSettingsItem_MaxIndex = 26;

} // namespace

TornavellGui_VisualizationSettingsItem::TornavellGui_VisualizationSettingsItem (const QString& theLabel,
                                                                                QQmlComponent* theComponent,
                                                                                QObject*       theParent)
    : TornavellGui_SettingsItem (theLabel, theComponent, theParent)
{}

TornavellGui_VisualizationSettingsItem::~TornavellGui_VisualizationSettingsItem() = default;

double TornavellGui_VisualizationSettingsItem::RelativePrecision (int theIndex)
{
    return (theIndex % 9 + 1) * std::pow (10., theIndex / 9 - 4);
}

int TornavellGui_VisualizationSettingsItem::RelativePrecisionIndex (double thePrecision)
{
    for (int anExponent = -2; anExponent >= -4; --anExponent) {
        const double aStep = std::pow (10., anExponent);
        if (aStep <= thePrecision) {
            // 0.095 and above would round past the last slider step.
            const int anIndex = 9 * anExponent + static_cast<int> (std::round (thePrecision / aStep)) + 35;
            return std::min (anIndex, THE_TornavellGui_VisualizationSettingsItem_MaxIndex);
        }
    }
    return -1;
}

void TornavellGui_VisualizationSettingsItem::update (QObject* theItem)
{
    if (!theItem) {
        return;
    }
    const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
    aSettings->visualisationGranularity       = theItem->property ("granularityIndex").toInt();
    aSettings->visualisationIsRelative        = theItem->property ("isRelative").toBool();
    aSettings->visualisationAbsolutePrecision = theItem->property ("absPrecision").toDouble();
    aSettings->visualisationRelativePrecision = RelativePrecision (theItem->property ("relPrecisionIndex").toInt());
    aSettings->visualisationAngularPrecision  = theItem->property ("angularPrecision").toDouble() * M_PI / 180.;
    aSettings->visualisationMergeTriangleSets = theItem->property ("isMerge").toBool();
}

void TornavellGui_VisualizationSettingsItem::reset (QObject* theItem)
{
    if (!theItem) {
        return;
    }
    const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
    theItem->setProperty ("granularityIndex", aSettings->visualisationGranularity);
    theItem->setProperty ("isRelative", aSettings->visualisationIsRelative);
    theItem->setProperty ("absPrecision", aSettings->visualisationAbsolutePrecision);
    const int anIndex = RelativePrecisionIndex (aSettings->visualisationRelativePrecision);
    if (anIndex >= 0) {
        theItem->setProperty ("relPrecisionIndex", anIndex);
    }
    theItem->setProperty ("angularPrecision", aSettings->visualisationAngularPrecision * 180. / M_PI);
    theItem->setProperty ("isMerge", aSettings->visualisationMergeTriangleSets);
}

} // namespace velto
