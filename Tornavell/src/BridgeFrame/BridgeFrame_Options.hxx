#ifndef _BridgeFrame_Options_HeaderFile
#define _BridgeFrame_Options_HeaderFile

#include <Base_Logger.hxx>

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <vector>

namespace velto {

//! The options of one plug-in object as its settings, its options page and
//! its Transfer see them: each option has a settings key, the name of the
//! page's property and a field of the object. An object lists its options
//! once, in its constructor, in the order they are read and written; its
//! ReadSettings, WriteSettings, Synch and Reset then forward here.
//!
//! An index option selects an entry of a table (a length unit, a version):
//! a stored or offered index outside [0, count) would read past the table,
//! so it is left at the option's default with a warning.
class BridgeFrame_Options
{
public:
    //! A flag option; theField holds its default when listed.
    BridgeFrame_Options& Flag (const char* theKey, const char* theProperty, bool& theField)
    {
        myOptions.push_back ({ theKey, theProperty, &theField, nullptr, 0, theField, 0 });
        return *this;
    }

    //! A flag kept in the settings only, with no page property: Synch and
    //! Reset leave it alone, and a settings group without the key gives
    //! theReadDefault (not the value the field held when listed).
    BridgeFrame_Options& SettingsFlag (const char* theKey, bool& theField, bool theReadDefault)
    {
        myOptions.push_back ({ theKey, nullptr, &theField, nullptr, 0, theReadDefault, 0 });
        return *this;
    }

    //! An index option into a table of theCount entries; theField holds its
    //! default when listed.
    BridgeFrame_Options& Index (const char* theKey, const char* theProperty, int& theField, int theCount)
    {
        myOptions.push_back ({ theKey, theProperty, nullptr, &theField, theCount, false, theField });
        return *this;
    }

    //! A number option taken as it is (no table behind it); theField holds
    //! its default when listed.
    BridgeFrame_Options& Number (const char* theKey, const char* theProperty, int& theField)
    {
        myOptions.push_back ({ theKey, theProperty, nullptr, &theField, -1, false, theField });
        return *this;
    }

    //! Each option from the settings' current group; a missing key gives the
    //! default, a value that does not convert gives 0 or false.
    void Read (QSettings* theSettings) const
    {
        if (!theSettings) {
            return;
        }
        for (const Option& anOption : myOptions) {
            const QString aKey = QString::fromLatin1 (anOption.myKey);
            if (anOption.myFlag) {
                *anOption.myFlag = theSettings->value (aKey, QVariant (anOption.myFlagDefault)).toBool();
            } else {
                Set (anOption, theSettings->value (aKey, QVariant (anOption.myIndexDefault)).toInt(), "settings");
            }
        }
    }

    //! Each option into the settings' current group, in its own type.
    void Write (QSettings* theSettings) const
    {
        if (!theSettings) {
            return;
        }
        for (const Option& anOption : myOptions) {
            const QString aKey = QString::fromLatin1 (anOption.myKey);
            theSettings->setValue (aKey, anOption.myFlag ? QVariant (*anOption.myFlag) : QVariant (*anOption.myIndex));
        }
    }

    //! The page's properties into the options; nothing for a null page.
    void Synch (const QObject* thePage) const
    {
        if (!thePage) {
            return;
        }
        for (const Option& anOption : myOptions) {
            if (!anOption.myProperty) {
                continue;
            }
            const QVariant aValue = thePage->property (anOption.myProperty);
            if (anOption.myFlag) {
                *anOption.myFlag = aValue.toBool();
            } else {
                Set (anOption, aValue.toInt(), "options page");
            }
        }
    }

    //! The options into the page's properties; nothing for a null page.
    void Reset (QObject* thePage) const
    {
        if (!thePage) {
            return;
        }
        for (const Option& anOption : myOptions) {
            if (!anOption.myProperty) {
                continue;
            }
            thePage->setProperty (anOption.myProperty, anOption.myFlag ? QVariant (*anOption.myFlag) : QVariant (*anOption.myIndex));
        }
    }

private:
    struct Option
    {
        const char* myKey;
        const char* myProperty; //!< null: kept in the settings only
        bool*       myFlag;
        int*        myIndex;
        int         myCount; //!< -1: any number
        bool        myFlagDefault;
        int         myIndexDefault;
    };

    static void Set (const Option& theOption, int theValue, const char* theSource)
    {
        if (theOption.myCount < 0 || (theValue >= 0 && theValue < theOption.myCount)) {
            *theOption.myIndex = theValue;
            return;
        }
        VELTO_LOG_WARNING ("Option \"" << theOption.myKey << "\": index " << theValue << " from the " << theSource
                                       << " is outside 0.." << theOption.myCount - 1 << "; " << theOption.myIndexDefault
                                       << " is used");
        *theOption.myIndex = theOption.myIndexDefault;
    }

    std::vector<Option> myOptions;
};

} // namespace velto

#endif
