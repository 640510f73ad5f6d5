#pragma once

#include "DescriptionValue.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

// A window description as read from its text: nested objects, each with its
// properties and child objects in the order in which the text gives them.
//
//   object Form1: TForm1
//     Caption = 'A title'
//     Font.Style = [fsBold]
//     OnCreate = FormCreate
//     object Label1: TLabel
//       Left = 8
//     end
//   end
struct DescriptionProperty
{
    QString name;
    DescriptionValue value;
    int line = 0;
};

struct DescriptionObject
{
    QString name;
    QString className;
    int line = 0;
    // Properties and children interleaved, as written.
    std::vector<std::variant<DescriptionProperty, std::unique_ptr<DescriptionObject>>> items;
};

// Raises EReadError, naming the line, when the text is not a description, or nests objects
// more than 64 deep (the root and 63 levels within it).
std::unique_ptr<DescriptionObject> ParseDescription(const QString &text);
