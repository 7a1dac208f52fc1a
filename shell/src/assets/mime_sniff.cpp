/*
 * Guesses a media type from the leading bytes of content alone: HTML tag openings are tried first,
 * then a fixed list of binary signatures in order, then the MP4 box layout, and the first hit
 * wins. Only the first 1445 bytes are examined, and no match gives nothing, so the caller can
 * decide what to do.
 */
#include "assets/mime_sniff.h"

#include <array>
#include <cstdint>

namespace sortivo::assets {

namespace {

// Only this much of a resource takes part in sniffing.
constexpr std::size_t kHeaderLimit = 1445;

// Each mask byte is ANDed with the content byte before comparison, so a zero mask byte accepts any
// content byte there provided the pattern byte is also zero, as in a length field inside a
// container header.
struct Pattern {
  std::string_view bytes;
  std::string_view mask;  // empty: every byte must match exactly
  std::string_view mime;
};

using namespace std::string_view_literals;

// Image, audio/video, font and archive signatures, in the standard's order.
constexpr std::array kBinaryPatterns = {
    Pattern{"\x00\x00\x01\x00"sv, {}, "image/x-icon"},
    Pattern{"\x00\x00\x02\x00"sv, {}, "image/x-icon"},
    Pattern{"BM", {}, "image/bmp"},
    Pattern{"GIF87a", {}, "image/gif"},
    Pattern{"GIF89a", {}, "image/gif"},
    Pattern{"RIFF\x00\x00\x00\x00WEBPVP"sv,
            "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF"sv, "image/webp"},
    Pattern{"\x89PNG\r\n\x1A\n"sv, {}, "image/png"},
    Pattern{"\xFF\xD8\xFF"sv, {}, "image/jpeg"},
    Pattern{"FORM\x00\x00\x00\x00"
            "AIFF"sv,
            "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv, "audio/aiff"},
    Pattern{"ID3", {}, "audio/mpeg"},
    Pattern{"OggS\x00"sv, {}, "application/ogg"},
    Pattern{"MThd\x00\x00\x00\x06"sv, {}, "audio/midi"},
    Pattern{"RIFF\x00\x00\x00\x00"
            "AVI "sv,
            "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv, "video/avi"},
    Pattern{"RIFF\x00\x00\x00\x00WAVE"sv, "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv,
            "audio/wave"},
    Pattern{"\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
            "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00LP"sv,
            "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
            "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xFF"sv,
            "application/vnd.ms-fontobject"},
    Pattern{"\x00\x01\x00\x00"sv, {}, "font/ttf"},
    Pattern{"OTTO", {}, "font/otf"},
    Pattern{"ttcf", {}, "font/collection"},
    Pattern{"wOFF", {}, "font/woff"},
    Pattern{"wOF2", {}, "font/woff2"},
    Pattern{"\x1F\x8B\x08"sv, {}, "application/x-gzip"},
    Pattern{"PK\x03\x04"sv, {}, "application/zip"},
    Pattern{"Rar \x1A\x07\x00"sv, {}, "application/x-rar-compressed"},
};

// HTML patterns: matched case-insensitively after leading white space and
// followed by a tag-terminating byte (space or ">").
constexpr std::array<std::string_view, 17> kHtmlPatterns = {
    "<!DOCTYPE HTML", "<HTML", "<HEAD",  "<SCRIPT", "<IFRAME", "<H1",   "<DIV", "<FONT",
    "<TABLE",         "<A",    "<STYLE", "<TITLE",  "<B",      "<BODY", "<BR",  "<P",
    "<!--",
};

bool matches(std::string_view content, const Pattern& p) {
  // Content shorter than the pattern never matches, so a three-byte resource cannot match a
  // four-byte signature.
  if (content.size() < p.bytes.size()) return false;
  for (std::size_t i = 0; i < p.bytes.size(); ++i) {
    // Without a mask every byte is compared under 0xFF, that is exactly; a mask is indexed in step
    // with the bytes, so it must be at least as long.
    const auto mask = p.mask.empty() ? std::uint8_t{0xFF} : static_cast<std::uint8_t>(p.mask[i]);
    if ((static_cast<std::uint8_t>(content[i]) & mask) != static_cast<std::uint8_t>(p.bytes[i])) {
      return false;
    }
  }
  return true;
}

bool is_whitespace(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

// Uppercases ASCII letters only, so the uppercase patterns match any letter case; other bytes pass
// through unchanged.
char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool matches_html(std::string_view content) {
  std::size_t start = 0;
  while (start < content.size() && is_whitespace(content[start])) ++start;
  const std::string_view rest = content.substr(start);
  for (std::string_view pattern : kHtmlPatterns) {
    // At least one byte must follow the pattern for the terminator check, so "<html" with nothing
    // after it does not count.
    if (rest.size() <= pattern.size()) continue;
    bool equal = true;
    for (std::size_t i = 0; i < pattern.size() && equal; ++i) {
      equal = ascii_upper(rest[i]) == pattern[i];
    }
    // The byte after the prefix must be a space or ">": "<br>" fails "<B" because "r" follows,
    // then matches "<BR".
    const char terminator = rest[pattern.size()];
    if (equal && (terminator == ' ' || terminator == '>')) return true;
  }
  return false;
}

// The standard's MP4 signature: an ftyp box whose brands include "mp4".
bool matches_mp4(std::string_view content) {
  if (content.size() < 12) return false;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(content[i]); };
  // The first four bytes are the box size, big-endian: 00 00 00 18 gives 24.
  const std::size_t box_size =
      (std::size_t{byte(0)} << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
  // The box must fit within the sniffed bytes, be a multiple of 4, and hold at least the size, the
  // type and a major brand.
  if (content.size() < box_size || box_size % 4 != 0 || box_size < 12) return false;
  if (content.substr(4, 4) != "ftyp") return false;
  // Bytes 8 to 10 are the major brand. Bytes 12 to 15 are skipped, and from offset 16 the brands
  // are checked four bytes apart, so a 24-byte box checks offsets 16 and 20.
  if (content.substr(8, 3) == "mp4") return true;
  for (std::size_t offset = 16; offset + 3 <= box_size; offset += 4) {
    if (content.substr(offset, 3) == "mp4") return true;
  }
  return false;
}

}  // namespace

std::optional<std::string_view> sniff_mime(std::string_view content) {
  // Truncating first means every matcher, including the MP4 size check, sees at most 1445 bytes.
  content = content.substr(0, kHeaderLimit);
  if (matches_html(content)) return "text/html";
  // The first hit in table order wins, so the order decides between overlapping signatures.
  for (const Pattern& p : kBinaryPatterns) {
    if (matches(content, p)) return p.mime;
  }
  if (matches_mp4(content)) return "video/mp4";
  // Nothing matched: empty content or plain text ends here.
  return std::nullopt;
}

}  // namespace sortivo::assets
