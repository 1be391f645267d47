#include <JTRWM_PropertyProxyMetaDataElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_PropertyProxyMetaDataElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_PropertyProxyMetaDataElement& anElement = JTRWM_WriteCast<JTE_PropertyProxyMetaDataElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber2 (theFormatter, theStream);
    for (const JTE_PropertyProxyMetaDataElement::PropertyType& aProperty : anElement.Properties) {
        const JTE_PropertyProxyMetaDataElement::ValueType& aValue = aProperty.second;
        if (aValue.index() == 0 || aProperty.first.IsEmpty()) {
            continue;
        }
        aFormatter.Format (aProperty.first, theStream);
        aFormatter.Format (static_cast<unsigned char> (aValue.index()), theStream);
        switch (aValue.index()) {
            case 1: aFormatter.Format (std::get<1> (aValue), theStream); break;
            case 2: aFormatter.Format (std::get<2> (aValue), theStream); break;
            case 3: aFormatter.Format (std::get<3> (aValue), theStream); break;
            case 4: std::get<4> (aValue).Format (theFormatter, theStream); break;
            default: break;
        }
    }
    aFormatter.Format (0, theStream);
}

} // namespace internal
} // namespace velto
