#pragma once
// What differs between two documents, in words: one line per named field that differs
// ("1-05 receive frequency: 146.520 -> 147.000"), values of the first document first. A byte
// that no named field covers is shown by its offset with both values. The channel summaries
// are rebuilt from the image on every save, so they are not compared.

#include "model/radio_document.h"

#include <memory>
#include <string>
#include <vector>

namespace zelmora {

std::vector<std::string> DiffDocuments(const RadioDocument& a, const RadioDocument& b);

// The same against one first document, for comparing it with many others.
class DocumentDiffer {
public:
    explicit DocumentDiffer(const RadioDocument& a);
    ~DocumentDiffer();
    std::vector<std::string> diff(const RadioDocument& b) const;

private:
    struct Fields;
    const RadioDocument& a_;
    std::unique_ptr<Fields> fields_;
};

} // namespace zelmora
