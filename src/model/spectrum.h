// The spectrum model: what a file holds, as its decoder read it and before any output rule is
// applied. Every decoder turns the bytes of one file into a `Decoded`: the file's own fields
// and one `Spectrum` per ADC, range, subfile or page. The outputs (channel files, SPE and SPO
// headings, two-column files, header listings, OMDAQ and DXP files) render it; the Python
// module and `trelvo-convert --info` hand it out as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/dates.h"
#include "runtime/failure.h"

namespace trelvo {

// One field of a file as a key and its text, in the file's order. Where the field is a number
// the decoder also keeps its value exactly as stored (a 32-bit float widened), so that an
// output rule never reads a number back from a text. A decoder builds a field as this owning
// value; `Fields` holds it packed and hands it out as a `FieldView`.
struct Field {
    std::string key;
    std::string text;
    std::optional<double> number;
    bool binary = false; // `text` holds the value's bytes as stored (DICOM OB, OW, UN, ...)

    // The value as a text to show: a binary value as hex pairs ("0A 1B"), otherwise the text
    // without the line ends that close it.
    std::string shown() const;
};

// A field as `Fields` holds it: its key and text point into the store, valid until that
// `Fields` is next changed (an `own()` copy outlives it).
struct FieldView {
    std::string_view key;
    std::string_view text;
    std::optional<double> number;
    bool binary = false;

    std::string shown() const; // as Field::shown
    Field own() const { return {std::string(key), std::string(text), number, binary}; }
};

// The fields of a file or a spectrum, in order. A file may hold millions of them (a JCAMP-DX
// header of one label a line), so they are packed: each field's key, text and number back to
// back in the byte blocks of groups of `kGroup` fields (lengths as varints), a few bytes more
// than the texts a field, and no block is ever copied to grow the whole. A long text of a
// `Field` added is kept as the string it came in, never copied. Positional access walks at
// most one group.
class Fields {
    struct Group {
        char* bytes = nullptr;
        std::size_t size = 0, capacity = 0;
        std::vector<std::string> held; // long texts moved in, as they came
        Group() = default;
        Group(const Group& other);
        Group(Group&& other) noexcept;
        Group& operator=(Group other) noexcept;
        ~Group();
        void reserve(std::size_t n); // room for n bytes more
        void append(const char* from, std::size_t n);
        void fit(); // gives the spare room back
    };

  public:
    static constexpr std::size_t kGroup = 64;

    Fields() = default;
    Fields(const Fields&) = default;
    Fields& operator=(const Fields&) = default;
    // a moved-from Fields is empty
    Fields(Fields&& other) noexcept
        : groups_(std::exchange(other.groups_, {})), count_(std::exchange(other.count_, 0)) {}
    Fields& operator=(Fields&& other) noexcept {
        groups_ = std::exchange(other.groups_, {});
        count_ = std::exchange(other.count_, 0);
        return *this;
    }

    class iterator {
      public:
        using value_type = FieldView;
        using difference_type = std::ptrdiff_t;
        using reference = const FieldView&;
        using pointer = const FieldView*;
        using iterator_category = std::forward_iterator_tag;

        iterator() = default;
        const FieldView& operator*() const { return view_; }
        const FieldView* operator->() const { return &view_; }
        iterator& operator++() {
            at_ = next_;
            if (at_ >= of_->groups_[group_].size) {
                ++group_;
                at_ = 0;
            }
            load();
            return *this;
        }
        iterator operator++(int) {
            iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const iterator& o) const { return group_ == o.group_ && at_ == o.at_; }

      private:
        friend class Fields;
        iterator(const Fields* of, std::size_t group, std::size_t at);
        void load() {
            if (group_ >= of_->groups_.size()) {
                group_ = of_->groups_.size();
                at_ = 0;
                return;
            }
            const Group& g = of_->groups_[group_];
            const char* p = g.bytes + at_;
            view_ = read(g, p);
            next_ = static_cast<std::size_t>(p - g.bytes);
        }
        const Fields* of_ = nullptr;
        std::size_t group_ = 0, at_ = 0, next_ = 0;
        FieldView view_;
    };

    Fields& add(Field field);
    Fields& add(std::string_view key, std::string_view text);
    // A number: its text is the shortest that reads back as the same value.
    Fields& add(std::string_view key, double value);
    Fields& addSingle(std::string_view key, float value); // a 32-bit float, its text as such
    Fields& addInteger(std::string_view key, long long value);
    Fields& add(const FieldView& field);
    // All fields of `other` after these; from a moved `other`, its memory is handed over or
    // given back group by group, never held twice.
    Fields& append(const Fields& other);
    Fields& append(Fields&& other);

    // Field k in another form (its key, text, number and binary flag), or only its text; the
    // fields around it stay as they are.
    void replace(std::size_t k, const Field& field);
    void replaceText(std::size_t k, std::string_view text);
    void truncate(std::size_t n); // keeps the first n fields

    iterator begin() const { return iterator(this, 0, 0); }
    iterator end() const { return iterator(this, groups_.size(), 0); }
    FieldView operator[](std::size_t k) const; // failure 9 past the end
    FieldView back() const { return (*this)[count_ - 1]; }

    std::optional<FieldView> find(std::string_view key) const; // the first of that key
    bool has(std::string_view key) const { return find(key).has_value(); }
    // The text or number of a field; failure 5 when the decoder did not set it (a fault of
    // the program, never of a file).
    std::string_view text(std::string_view key) const;
    double number(std::string_view key) const;
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

  private:
    // A field's record in its group: a varint of the key's length times eight plus its flags;
    // the key; a varint of the text's length, or for a held text its index among the group's
    // `held` strings; the text unless held; the number's eight bytes.
    static constexpr unsigned kHasNumber = 1, kBinary = 2, kHeld = 4, kFlagBits = 3;
    static std::uint64_t getVarint(const char*& p) {
        std::uint64_t v = 0;
        for (unsigned shift = 0;; shift += 7) {
            const auto b = static_cast<unsigned char>(*p++);
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (b < 0x80) return v;
        }
    }
    // The field whose record starts at `p` in `g`; `p` then points past it, and `held` holds
    // the index of its text among the group's held ones, if it is one.
    static FieldView read(const Group& g, const char*& p,
                          std::optional<std::size_t>* held = nullptr) {
        FieldView f;
        const std::uint64_t head = getVarint(p);
        f.key = std::string_view(p, static_cast<std::size_t>(head >> kFlagBits));
        p += f.key.size();
        const auto length = static_cast<std::size_t>(getVarint(p));
        if (head & kHeld) {
            f.text = g.held[length];
            if (held) *held = length;
        } else {
            f.text = std::string_view(p, length);
            p += length;
            if (held) held->reset();
        }
        if (head & kHasNumber) {
            double v;
            std::memcpy(&v, p, sizeof v);
            f.number = v;
            p += sizeof v;
        }
        f.binary = (head & kBinary) != 0;
        return f;
    }
    Group& lastGroup(); // the group the next field goes into
    // `movable`: the text as a string that may be taken over (`text` is a view of it)
    void addRecord(std::string_view key, std::string_view text, std::optional<double> number,
                   bool binary, std::string* movable);
    // the record at `p` in `g` as the next field, its held text taken from `movable` if given
    void addRecordOf(const Group& g, const char*& p, std::vector<std::string>* movable);
    std::size_t offsetOf(std::size_t group, std::size_t index) const;

    std::vector<Group> groups_;
    std::size_t count_ = 0;
};

// When the acquisition started, and where that came from.
struct StartTime {
    DateTime when;
    bool fromFile = true; // false: the input's last modification stands in for it
};

// The descriptive texts of a file or a spectrum (a sample, a description, a comment), packed
// as fields: a field's key is the file's own name for the text ("sample", "description",
// "remarks", "comment 1"), empty where the text stands alone (an N42 Remark); its text is as
// the file holds it. A file may hold millions (an IAEA SPE file of as many "$SPEC_REM:").
using Remarks = Fields;

// The instrument that made the file, as the file names it; each text empty where it names none.
struct Instrument {
    std::string manufacturer, model, identifier, description;
    std::string classCode; // what kind of instrument, in N42's codes ("Radionuclide Identifier")
};

// The detector a spectrum was measured with, as the file names it; each text empty where it
// names none.
struct Detector {
    std::string name;
    std::string category;    // what it detects, in N42's codes ("Gamma", "Neutron")
    std::string description; // the file's words about it ("HPGe 40%")
};

// What a format's rendering takes from a file beyond the common model (a tick count, a header
// word, a signature's offset), typed: each format that needs such values declares a struct of
// them deriving from this one in src/model/formats/<family>.h, its decoder fills it, and its
// rendering reads it through `formatValues<T>()`. `meta` and `fileMeta` stay the file's own
// fields for display: no rendering looks a value up there by its name.
struct FormatValues {
    virtual ~FormatValues() = default;
};

// The format's values of `held` as T; failure 5 when the decoder set none of that type (a
// fault of the program, never of a file).
template <class T>
const T& formatValuesOf(const std::shared_ptr<const FormatValues>& held) {
    const T* v = dynamic_cast<const T*>(held.get());
    if (!v) throw Failure(err::InvalidCall, "no format values of this type were decoded");
    return *v;
}

struct Spectrum {
    std::string name; // title, sample, scan range, subfile or ADC name; empty when none

    // The values. Where the file stores whole counts they are also in `counts`, as stored;
    // `counts` is empty where the values are not counts.
    std::vector<double> y;
    std::vector<std::int64_t> counts;

    // The abscissa where the file has one; empty: the channel numbers.
    std::vector<double> x;
    std::string xUnit, yUnit; // as the file names them; empty when it names none

    std::optional<double> liveTime, realTime; // seconds, as stored
    std::optional<StartTime> start;
    // the file's own xs:dateTime text of the start where it writes one (an N42 file), with the
    // fraction of a second and the zone that `start` leaves out; empty otherwise
    std::string startText;
    std::vector<double> energyCalibration; // polynomial in the channel, lowest order first

    // The descriptive texts of the spectrum: also in `meta`, where the file's own fields show
    // them; the writers read them here.
    Detector detector;
    std::string measurementClass; // in N42's codes ("Foreground", "Background"); empty: none
    Remarks remarks;              // the spectrum's own, in the file's order

    Fields meta; // the fields that belong to this spectrum
    // the format's values that belong to this spectrum (see FormatValues); null when none
    std::shared_ptr<const FormatValues> values;
    template <class T>
    const T& formatValues() const {
        return formatValuesOf<T>(values);
    }

    std::size_t size() const { return y.size(); }
    // Sets the values from whole counts.
    void setCounts(std::vector<std::int64_t> values);
};

struct Decoded {
    std::string format; // the extension or sub-format that chose the decoder ("cnf", "DICOM")
    std::string title;  // the file's title or sample name; empty when none
    Fields fileMeta;    // the fields of the file as a whole, in the file's order
    // The file's descriptive texts, also among `fileMeta` where the file's own fields show
    // them; the writers read them through forEachRemark. `remarks`: the sample, description,
    // comment and remark texts of the file as a whole, in the file's order.
    Remarks remarks;
    // Remarks that are fields of `fileMeta` rather than copies of them in `remarks`, for a file
    // that may hold millions (an IAEA SPE file's "$SPEC_REM:" sections): each field of
    // `fileMeta` whose key is `key` is a remark named `name`, after those of `remarks`.
    struct RemarkFields {
        std::string key, name;
    };
    std::optional<RemarkFields> remarkFields;
    // Every remark of the file as a whole in order, as `f(const FieldView&)`.
    template <class F>
    void forEachRemark(F&& f) const {
        for (const FieldView& r : remarks) f(r);
        if (!remarkFields) return;
        for (const FieldView& field : fileMeta) {
            if (field.key != remarkFields->key) continue;
            FieldView r = field;
            r.key = remarkFields->name;
            f(r);
        }
    }
    Instrument instrument;
    std::vector<Spectrum> spectra;
    // the format's values of the file as a whole (see FormatValues); null when none
    std::shared_ptr<const FormatValues> values;
    template <class T>
    const T& formatValues() const {
        return formatValuesOf<T>(values);
    }
};

// The model as `trelvo.read` and `--info` show it. A file may hold millions of fields or a
// value of hundreds of megabytes (GAML's base64 texts): what is shown keeps the first
// `kShownFields` of each `Fields` (the last of them then says how many were left out) and
// of a value longer than `kShownValueBytes` its first `kShortenedValueBytes` and the note
// "... (N bytes)". The conversions render the model as decoded, every field in full.
inline constexpr std::size_t kShownFields = 100000;
inline constexpr std::size_t kShownValueBytes = 64 << 10;
inline constexpr std::size_t kShortenedValueBytes = 4 << 10;
void limitForDisplay(Fields& fields);
void limitForDisplay(Decoded& d);
Fields shownFields(const Fields& fields); // what limitForDisplay makes of them, as a copy
bool shownWhole(const Fields& fields);    // what limitForDisplay leaves as it is
// A text of `size` bytes too long to be shown whole, as it is shown, from its start (more than
// kShortenedValueBytes of it): a decoder that holds a long text elsewhere keeps only this.
std::string shortenedText(std::string_view start, std::size_t size);

// A text of the model as it is shown: without the line ends (CR, LF) that close it.
std::string_view shownText(std::string_view text);

// The keys of the fields as they are shown, in UTF-8 and each once: a key the file repeats
// comes again as "key#2", "key#3", ... (a number the file itself gives that key is passed
// over). Linear in the number of fields.
std::vector<std::string> shownKeys(const Fields& fields);

} // namespace trelvo
